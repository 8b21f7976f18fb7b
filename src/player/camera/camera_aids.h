#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Renderer;

/// On a camera: hides whatever on the cover layers stands between it and its subject, and shows it again once it is out
/// of the way. It looks each frame once the cameras have moved, so that it tests the picture about to be drawn.
class SCCameraCoverTransparent : public UpdateFromEx {
 public:
  Ref<Object> subject_;
  /// Read when it wakes; a name that is no layer stands for layer 31.
  std::vector<std::string> coverLayerNameList_;
  LayerMask layerMask_;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnWake() override;
  void Cover();
  /// Hides what draws the object of a collider in the way: its own renderer or, for a figure whose collider holds no
  /// picture of its own, the renderers below it. What something else had switched off is left alone.
  void Hide(Object& cover, const Refs<Renderer>& hiddenBefore);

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
