#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Owns the local position of the player's camera: shakes it after a hit, and keeps it at the distance chosen in the
/// settings and with the mouse wheel.
class CameraShake : public UpdateFromEx {
 public:
  float duration = 0.3f;
  /// The largest step on each axis in a frame.
  float magnitude = 0.3f;
  float returnSpeed = 0;
  float cameraDistance = 0;
  /// How long the distance indicator stays up.
  float UITime = 1;

  /// Tops the shake up to `duration`; shakes do not add up.
  void Shake();
  void UpdateMe() override;

 private:
  void OnStart() override;
  void ShakeUpdate();
  void CameraDistanceUpdate();

  Vec3 originalPos;
  float remainShakeTime = 0;
  float remainUITime = 0;
  float lastCameraDistance = 0;
};

}  // namespace vandrel
