#pragma once

#include "packages/cinematic/wall_clearance.h"

namespace vandrel {

/// Where a camera stands and what it takes in.
struct CameraView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;
};

/// A viewpoint that a `CameraBrain` may take up. It never moves its own object.
class VirtualCamera : public Component {
 public:
  /// Of the enabled ones the highest is shown; among equals, the one enabled last.
  int priority = 10;
  float fieldOfView = 60;
  /// Stands at `followOffset` from this, in world axes, instead of at its own object.
  Ref<Object> follow;
  Vec3 followOffset;
  /// Aims at `lookOffset` from this instead of along its own object.
  Ref<Object> lookAt;
  Vec3 lookOffset;
  /// Comes closer to this whenever a wall would hide it.
  Ref<Object> keepInSight;
  WallClearance clearance;

  /// Its view after `seconds` more of real time.
  CameraView View(float seconds);

  /// The one that priority, or a cut-scene, has chosen; null when there is none.
  static Ref<VirtualCamera> Live();
  /// Makes it the live one, enabled or not, until another takes over or it lets go.
  void TakeOver(float blendSeconds);
  /// Cuts back to the highest priority, if it still had the view.
  void LetGo();

  void OnEnable() override;
  void OnDisable() override;
};

/// Puts the camera on its object where the live virtual camera is, blending between them on real time, and adds
/// impulses. Disabled, it gives the camera its own local place back.
class CameraBrain : public Component {
 public:
  /// For changes by priority.
  float blendSeconds = 0.6f;

  bool IsBlending() const { return blendLeft > 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update();

  Ref<VirtualCamera> live;
  CameraView shown;
  CameraView blendFrom;
  float blendLength = 0;
  float blendLeft = 0;
  /// The camera's local place and lens from before the brain first moved it.
  std::optional<CameraView> home;
};

}  // namespace vandrel
