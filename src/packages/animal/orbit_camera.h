#pragma once

#include "engine/core/component.h"
#include "packages/cinematic/wall_clearance.h"

namespace vandrel {

/// Keeps its object, a camera, looking at a target from behind; the look stick swings it round.
class OrbitCamera : public Component {
 public:
  Ref<Object> target;
  /// From the target to the point looked at.
  Vec3 offset{0, 1.4f, 0};
  float distance = 6;
  float yaw = 0;
  /// Positive looks down.
  float tilt = 15;
  float lowestTilt = -45;
  float highestTilt = 75;
  /// Degrees a second at full stick.
  float turnRate = 200;
  float followRate = 10;
  WallClearance clearance;

 private:
  void OnLateFrame() override;

  std::optional<Vec3> focus;
};

}  // namespace vandrel
