#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Spins its object.
class AutoRotate : public UpdateFromEx {
 public:
  Space RotationSpace = Space::Self;
  /// Degrees a second about x, y and z.
  Vec3 RotationSpeed;
  bool isRandomStart = false;
  /// Overrides `RotationSpace`.
  bool isSpaceWorld = false;
  /// Turns in real time, so also during a pause.
  bool ignoreTimeScale = false;

  /// Brakes to a stop.
  void DoStop(float seconds);
  void UpdateMe() override;

 private:
  void OnStart() override;
};

}  // namespace vandrel
