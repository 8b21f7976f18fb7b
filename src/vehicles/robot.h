#pragma once

#include "framework/update_from_ex.h"
#include "player/equipment/v_equipment.h"

namespace vandrel {

class Image;
class ParticleSystem;

/// Fills a gauge with the player's speed.
class RoboSpeedMeter : public UpdateFromEx {
 public:
  Ref<Image> speedMeter;
  float maxSpeed = 0;

  void UpdateMe() override;
};

/// Turns its object so that its right axis is the way the camera looks.
class RoboTargetRotate : public UpdateFromEx {
 public:
  void LateUpdateMe() override;
};

/// The robot's cannons, which fire in turn at whatever is in the middle of the screen.
class RoboCannons : public VEquipment {
 public:
  /// A flash at each muzzle.
  Refs<ParticleSystem> muzzles;

  void Use_Start() override { firing = true; }
  void Use_Finish() override { firing = false; }
  void FixedUpdateMe() override;

 private:
  bool firing = false;
  size_t shots = 0;
  float lastShotTime = -kInfinity;
};

}  // namespace vandrel
