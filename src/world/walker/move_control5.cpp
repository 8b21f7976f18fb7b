/*
 * Turns player input into a pose for a legged body once per physics step. FixedUpdateMe reads the
 * devices and hands plain values to Step, which works out body height, motors and leap, moves and
 * turns the object, and last writes that pose back as the rig's target. The leap is timed by
 * jumpStrengthCurTime, and oldCam carries the camera's anchor between steps. UpByLegs and Move use
 * legRig unchecked, so Step tests it before calling them.
 */
#include "world/walker/move_control5.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/ui/input_utility.h"

namespace vandrel {

namespace {
constexpr float kTurnDegrees = 10;
constexpr float kPitchRate = 0.02f;
}  // namespace

void MoveControl5::OnEnable() {
  UpdateFromEx::OnEnable();
  if (const Ref<Camera> camera = Camera::Main()) oldCam = camera->object.Position();
}

void MoveControl5::OnStart() {
  if (!Camera::Main()) return;
  if (legRig) bodyRigid = legRig->object.Get<RigidBody>();
  if (!focusGrabber) focusGrabber = object.Get<InputFocus>();
}

// Adds up, leg by leg, the part of up that is perpendicular to the foot's offset d from the mean
// target. For d = (1, 1, 0) the double cross product gives (-1, 1, 0), so ground that rises ahead
// tips the result back.
Vec3 MoveControl5::UpByLegs() const {
  if (legRig->legs.empty()) return kUp;
  Vec3 average;
  for (const RigLeg& leg : legRig->legs) average += leg.bestTarget;
  average /= static_cast<float>(legRig->legs.size());
  Vec3 sum;
  for (const RigLeg& leg : legRig->legs) {
    Vec3 d = leg.bestTarget - average;
    if (!leg.docked) d *= 0.5f;
    sum += Normalized(Cross(Cross(d, kUp), d));
  }
  return Normalized(sum);
}

Vec3 MoveControl5::Move(Vec2 stick, float topSpeed) const {
  // Step compares the result with kZero to tell whether the walker stands, so a resting stick must
  // give exactly that.
  if (glm::dot(stick, stick) < 1e-10f) return kZero;
  // The stick gives only a direction, so half a push counts as a full one. With a top speed of 2
  // and the default multipliers, the clamps allow 2 ahead, 1 back and 1.6 to either side.
  Vec3 local = Normalized(Vec3(stick.y, 0, -stick.x)) * (topSpeed / legRig->horizontalMotor.distanceToSpeed);
  local.x = Clamp(local.x, -rearSpeedMultiplyer * topSpeed, topSpeed);
  local.z = Clamp(local.z, -strafeSpeedMultiplyer * topSpeed, strafeSpeedMultiplyer * topSpeed);
  return object.Rotation() * local;
}

void MoveControl5::FixedUpdateMe() {
  const Vec2 pointer = Input::MousePosition();
  Step(focusGrabber && focusGrabber->grab, InputUtility::LeftStick(), InputUtility::GetButton("Human"),
       InputUtility::GetButton("Jump"), pointer.x / static_cast<float>(Screen::Width()), Input::MouseDelta().y);
}

void MoveControl5::Step(bool grab, Vec2 stick, bool run, bool jump, float pointerShare, float pointerRise) {
  const Ref<Camera> camera = Camera::Main();
  if (!Enabled() || !bodyRigid || !camera || !legRig) return;
  upByLegs = UpByLegs();

  // Where the feet are, and so how high the body goes.
  float footHeight = 0;
  int docked = 0;
  for (const RigLeg& leg : legRig->legs) {
    docked += leg.docked;
    footHeight += leg.docked ? leg.position.y : leg.bestTarget.y;
  }
  const float factor = jumpPreparing ? jumpPrepareHeightMul : jumpInProgress ? jumpTargetHeightMul : 1;
  const float bodyHeight =
      legRig->legs.empty() ? height : footHeight / static_cast<float>(legRig->legs.size()) + factor * height;

  const float topSpeed = run ? speed * runSpeedMultiplier : speed;
  legRig->runJumpTime = run ? runJumpTime : 0;
  legRig->horizontalMotor.maxSpeed = topSpeed;

  // The leap lasts `jumpPrepareTime` from the release.
  if (jumpStrengthCurTime < jumpPrepareTime) {
    // While the button is held, the timer is set back to 0 later in each step, which keeps this
    // false. The leap motor goes in on the second step after the release.
    if (jumpStrengthCurTime > 0) {
      legRig->verticalMotor = jumpMotor;
      jumpInProgress = true;
    }
    jumpStrengthCurTime += Time::Delta();
    if (jumpStrengthCurTime >= jumpPrepareTime) {
      legRig->verticalMotor = previousVerticalMotor;
      jumpInProgress = false;
    }
  }
  // Not saved while the timer runs, or jumpMotor would be taken for the motor to put back.
  if (jumpStrengthCurTime >= jumpPrepareTime) previousVerticalMotor = legRig->verticalMotor;

  Vec3 move;
  if (grab) {
    jumpPreparing = jump;
    if (jump) jumpStrengthCurTime = 0;
    move = Move(stick, topSpeed);
  }

  Vec3 target = legRig->Center() + move;
  target.y = bodyHeight;
  const bool hold = quantCenter && move == kZero && docked > 0 && Distance(target, object.Position()) < quantSize;
  if (!hold) object.SetPosition(target);

  float yawStep = 0;
  if (grab && isCamMove) {
    camPitch = Clamp(camPitch - kPitchRate * pointerRise / Max(Time::Scale(), 1e-6f), -1, 1);
    // Maps the screen's width to -1..1. A pointer at three quarters gives 0.5, which SmoothStep
    // leaves at 0.5, so 5 degrees of yaw are asked for.
    float p = (pointerShare - 0.5f) * 2;
    if (debugRotateRight) p = 0.5f;
    if (debugFreezeRotation) p = 0;
    yawStep = SmoothStep(0, 1, std::abs(p)) * kTurnDegrees * (p < 0 ? -1.f : 1.f);
  }

  // The body's frame, turned by the yaw step and tilted toward the legs.
  const Quat current = object.Rotation();
  const Vec3 heading = Flat(current * kForward);
  Quat wanted = AngleAxis(yawStep, kUp) * LookRotation(heading == kZero ? kForward : Normalized(heading), kUp);
  if (inclineBodyToLegs) {
    const Vec3 up = Normalized(Lerp(kUp, upByLegs, inclineBodyToLegsRatio));
    wanted = LookRotation(wanted * kForward, up);
  } else {
    wanted = wanted * AngleAxis(-0.5f * camPitch / kDegToRad, kForward);
  }

  if (grab && isCamMove) {
    const Quat view = wanted * AngleAxis(90, kUp) * AngleAxis(camPitch / kDegToRad, kRight);
    camera->object.SetRotation(view);
    Vec3 anchor = legRig->Center();
    anchor.y = bodyHeight;
    oldCam += (anchor - oldCam) * camApproachFactor;
    camera->object.SetPosition(oldCam + wanted * camPosition);
  }

  // With no foot docked the body takes the rotation that the last step stored in the rig;
  // otherwise it turns by a limited angle, whatever yaw was asked for.
  object.SetRotation(docked == 0 ? legRig->targetRotation : RotateTowards(current, wanted, bodyRotReactionSpeed));
  legRig->targetPosition = object.Position();
  legRig->targetRotation = object.Rotation();
}

}  // namespace vandrel
