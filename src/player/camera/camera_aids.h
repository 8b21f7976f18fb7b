#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Renderer;

/// On a camera: hides whatever stands between it and its subject.
class SCCameraCoverTransparent : public UpdateFromEx {
 public:
  Ref<Object> subject_;
  LayerMask layerMask_;

  void UpdateMe() override;

 private:
  Refs<Renderer> rendererHitsList_;
};

/// A plain camera that the mouse swings round a target, for scenes without the player's rig.
class TPVCamera : public Component {
 public:
  Ref<Object> Target;
  float DistanceToPlayerM = 2;
  float SlideDistanceM = 0;
  float HeightM = 1.2f;
  float RotationSensitivity = 100;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

}  // namespace vandrel
