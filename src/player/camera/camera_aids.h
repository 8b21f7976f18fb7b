#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Renderer;

/// On a camera: hides whatever on the cover layers stands between it and its subject, and shows it again once it is out
/// of the way. It looks each frame once the cameras have moved, so that it tests the picture about to be drawn.
class SCCameraCoverTransparent : public UpdateFromEx {
 public:
  Ref<Object> subject_;
  /// All that the subject is part of, never hidden from its own camera: the player in all its forms. The subject alone
  /// when unset.
  Ref<Object> figure_;
  /// Read when it wakes; a name that is no layer stands for layer 31.
  std::vector<std::string> coverLayerNameList_;
  LayerMask layerMask_;
  /// How thick the line to the subject is, in metres: what passes near enough to hide some of it is in the way too.
  /// 0 looks along a bare ray.
  float radius_ = 0;
  /// What lies within this many metres of the subject is what it stands on, hangs from or leans on: always drawn.
  float reach_ = 0;

  void OnEnable() override;
  void OnDisable() override;
  /// The frame's look along the line to the subject. It runs by itself once a frame; called again, it does the same.
  void Cover();

 private:
  void OnWake() override;
  /// Hides what draws the thing that a collider in the way belongs to: the body that the collider is part of, else the
  /// collider's own object, with everything below it. What something else had switched off is left alone.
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
