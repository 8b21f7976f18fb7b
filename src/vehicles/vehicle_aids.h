#pragma once

// Small components that vehicles are put together from.

#include "framework/update_from_ex.h"

namespace vandrel {

class Animator;
class RigidBody;
class VEquipment;
class VFreeLookCamera;

/// Remembers where some parts were at the start, to put them back after a ride.
class VehiclePostionSetter : public Component {
 public:
  Refs<Object> Targets;
  std::vector<Vec3> InitLocalPositions;
  std::vector<Quat> InitLocalRotations;

  void PositionInit();

 private:
  void OnStart() override;
};

/// Uses a vehicle's own weapon while "Attack" is held.
class VehicleItemController : public UpdateFromEx {
 public:
  Ref<VEquipment> item;

  void UpdateMe() override;
};

class TransformUpdater : public UpdateFromEx {
 public:
  Ref<Object> target;

  void UpdateMe() override { object.SetPosition(target->Position()); }
};

/// Sets the centre of mass of the body on its object, and can buoy that up.
class CenterOfMass : public UpdateFromEx {
 public:
  Vec3 center{0, -0.2f, 0};
  Ref<RigidBody> rb;
  float forceUp = 0;

  void FixedUpdateMe() override;

 private:
  void OnStart() override;
};

/// For a vehicle with legs: tells the animator on its object the "Speed" at which it is being carried along.
class PaceAnimator : public UpdateFromEx {
 public:
  void OnEnable() override;
  void UpdateMe() override;

 private:
  Vec3 lastPosition;
};

/// Swings the player's camera round behind the body on its object as that drives, unless the player is looking about.
class ChaseView : public UpdateFromEx {
 public:
  void UpdateMe() override;

 private:
  void OnStart() override;

  Ref<VFreeLookCamera> view;
  /// The camera's angle as this left it; any other means that the player has turned it.
  float leftAt = 0;
  float lastLookTime = -kInfinity;
};

}  // namespace vandrel
