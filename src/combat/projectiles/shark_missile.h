#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A missile that turns toward the player at `rotSpeed` degrees a second with a noisy wobble, and flies forward while
/// `IsActive`.
class SharkMissile : public UpdateFromEx {
 public:
  /// The player's hit box, found as it starts.
  Ref<Object> target;
  /// Metres a second.
  float speed = 5;
  /// Degrees a second.
  float rotSpeed = 180;
  bool IsActive = false;
  /// The wobble in degrees, about its own x and y axes, each frame.
  Vec2 noise;
  float noiseSpeed = 0;
  /// The noise's seed.
  float random = 0;

  void UpdateMe() override;

 private:
  void OnStart() override;
};

}  // namespace vandrel
