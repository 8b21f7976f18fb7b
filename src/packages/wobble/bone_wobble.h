#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Rocks its object gently about whatever rotation it otherwise has. The tilt is only there from posing until the next
/// frame begins, so code that steers the object never sees it.
class BoneWobble : public Component {
 public:
  explicit BoneWobble(float speed = 1, float range = 5) : speed(speed), range(range) {}

  /// Radians of its swing a second.
  float speed;
  /// Degrees either way.
  float range;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tilt();
  void Level();

  float swing = 0;
  Quat level;
  std::optional<Quat> tilted;
};

}  // namespace vandrel
