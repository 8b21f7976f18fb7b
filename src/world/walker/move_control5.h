#pragma once

#include "framework/update_from_ex.h"
#include "packages/legs/leg_rig.h"

namespace vandrel {

class RigidBody;

/// Steers a many-legged walker while it has the input focus: the left stick walks it (its forward is the rig's local x
/// axis), "Human" runs, holding "Jump" crouches and letting go leaps, and the pointer turns it. Each physics step it
/// gives the legs rig a target pose, and it can fly the main camera behind.
class MoveControl5 : public UpdateFromEx {
 public:
  bool isCamMove = true;
  /// Found on the same object when not set.
  Ref<InputFocus> focusGrabber;
  Ref<LegRig> legRig;
  /// Of the body above the feet.
  float height = 2;
  float speed = 2;
  /// Degrees a step.
  float bodyRotReactionSpeed = 1;
  float runSpeedMultiplier = 2;
  float runJumpTime = 0.3f;
  float strafeSpeedMultiplyer = 0.8f;
  float rearSpeedMultiplyer = 0.5f;
  bool inclineBodyToLegs = true;
  float inclineBodyToLegsRatio = 1;
  /// While it stands, it stays put until the target has moved this far.
  bool quantCenter = false;
  float quantSize = 0.5f;
  /// In the walker's frame.
  Vec3 camPosition{-6, 2, 0};
  float camApproachFactor = 0.04f;
  /// In -1 to 1.
  float camPitch = 0;
  Ref<RigidBody> bodyRigid;
  /// The camera's smoothed anchor.
  Vec3 oldCam;
  float jumpPrepareHeightMul = 0.8f;
  float jumpTargetHeightMul = 2;
  /// Seconds of the leap.
  float jumpPrepareTime = 1;
  LegMotor jumpMotor;
  LegMotor previousVerticalMotor;
  bool jumpPreparing = false;
  bool jumpInProgress = false;
  float jumpStrengthCurTime = 100;
  Vec3 upByLegs = kUp;
  bool debugFreezeRotation = false;
  bool debugRotateRight = false;

  void FixedUpdateMe() override;

 protected:
  void OnEnable() override;

 private:
  void OnStart() override;
  /// The step with the controls given: the stick, the pointer's place across the screen and its vertical movement.
  void Step(bool grab, Vec2 stick, bool run, bool jump, float pointerShare, float pointerRise);
  Vec3 UpByLegs() const;
  Vec3 Move(Vec2 stick, float topSpeed) const;
};

}  // namespace vandrel
