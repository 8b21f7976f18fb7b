#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The root of the player's camera rig: it follows a target and turns, and the pivot below it tilts. When something
/// comes between target and camera it asks for the cinematic camera, which keeps clear of walls.
class VFreeLookCamera : public UpdateFromEx {
 public:
  enum class UpdateType { PhysicsStep = 0, LateStep = 1, FrameStep = 2 };

  Ref<Object> m_Target;
  /// The far end of the line that must be clear.
  Ref<Object> m_pos;
  LayerMask m_cameraBrainLayerMask;
  UpdateType updateType = UpdateType::LateStep;
  /// Rates per second. With no smoothing it turns at once.
  float m_MoveSpeed = 10;
  float m_TurnSmoothing = 10;
  /// Degrees looking down, and looking up.
  float m_TiltMax = 75;
  float m_TiltMin = 45;
  float m_TurnTimeScale = 50;
  float m_LookAngle = 0;
  float m_TiltAngle = 0;
  /// Turning is allowed; set half a second after waking.
  bool IsEnable = false;

  Ref<Object> Target() const { return m_Target; }
  void SetTarget(Ref<Object> target) { m_Target = target; }
  Ref<Object> Cam() const { return cam; }
  void SetCam(Ref<Object> value) { cam = value; }
  /// The camera's parent, unless set before waking.
  Ref<Object> Pivot() const { return pivot; }
  void SetPivot(Ref<Object> value) { pivot = value; }

  /// Jumps to the target and looks that way, as far as the tilt allows.
  void Snap(Vec3 direction);

  void UpdateMe() override;
  void FixedUpdateMe() override { FollowIn(UpdateType::PhysicsStep); }
  void LateUpdateMe() override { FollowIn(UpdateType::LateStep); }

 private:
  void OnWake() override;
  void HandleRotationMovement();
  /// Goes that share of the way to the wanted angles.
  void Turn(float share);
  void FollowIn(UpdateType step);
  void FollowTarget(float seconds);

  Ref<Object> cam;
  Ref<Object> pivot;
};

}  // namespace vandrel
