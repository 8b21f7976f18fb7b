/*
 * Walks a body on legs that pick their own footholds. Each frame the body moves first, then each
 * leg looks for ground from the new pose and stands or steps. The late frame bends the legs to
 * reach the foot positions worked out before. Docked legs in turn decide whether the motors or
 * gravity drive the next move.
 */
#include "packages/legs/leg_rig.h"

#include "engine/animation/pose_edit.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

Vec3 HipOf(const RigLeg& leg) { return leg.foot->Parent()->Parent()->Position(); }

// With the default motor a gap of 0.5 asks for 2.5 metres a second, and a gap of 2 is capped at 4.
// In 0.02 seconds the velocity changes by at most 0.5.
Vec3 Drive(const LegMotor& motor, Vec3 velocity, Vec3 gap, float seconds) {
  const Vec3 wanted = ClampLength(gap * motor.distanceToSpeed, motor.maxSpeed);
  return MoveTowards(velocity, wanted, motor.maxAcceleration * seconds);
}

}  // namespace

void LegRig::OnWake() {
  targetPosition = object.Position();
  targetRotation = object.Rotation();
  for (RigLeg& leg : legs) {
    const Vec3 knee = leg.foot->Parent()->Position();
    // Kept in world space, so a docked foot stays put while the body moves on.
    leg.position = leg.bestTarget = leg.foot->Position();
    leg.home = object.InverseTransformPoint(leg.position);
    leg.length = Distance(HipOf(leg), knee) + Distance(knee, leg.position);
    leg.docked = true;
  }
}

void LegRig::OnFrame() {
  if (Time::Delta() == 0) return;
  MoveBody(Time::Delta());
  for (size_t i = 0; i < legs.size(); ++i) {
    FindFoothold(legs[i]);
    MoveLeg(i, Time::Delta());
  }
}

void LegRig::OnLateFrame() {
  for (const RigLeg& leg : legs) ReachWithLimb(*leg.foot, leg.position, object.Up());
}

void LegRig::MoveBody(float seconds) {
  const bool standing = std::ranges::any_of(legs, &RigLeg::docked);
  airTime = standing ? 0 : airTime + seconds;
  // With `runJumpTime` at 0 the body falls from the first frame without a docked leg.
  if (airTime <= runJumpTime) {
    const Vec3 gap = targetPosition - Center();
    velocity = Drive(horizontalMotor, Flat(velocity), Flat(gap), seconds) +
               Drive(verticalMotor, kUp * velocity.y, kUp * gap.y, seconds);
  } else {
    velocity += Physics::kGravity * seconds;
  }
  object.SetPositionAndRotation(Center() + velocity * seconds,
                                RotateTowards(object.Rotation(), targetRotation, turnRate * seconds));
}

void LegRig::FindFoothold(RigLeg& leg) const {
  // It steps as far ahead of its place as it will be left behind.
  const Vec3 wanted = object.TransformPoint(leg.home) + ClampLength(Flat(velocity) * stepSeconds, stepLength / 2);
  leg.bestTarget = wanted;
  leg.groundInReach = false;
  // For a leg of length 1 the ray runs from 0.5 above the hip to 1.5 below it, so it also finds
  // ground higher than the foot.
  const Vec3 from{wanted.x, HipOf(leg).y + leg.length / 2, wanted.z};
  for (const RayHit& hit : Physics::RaycastAll(from, kDown, 2 * leg.length, groundMask, Triggers::Ignore)) {
    // The walker's own colliders are passed over. The first other hit decides, even when it is out
    // of reach.
    if (hit.collider->object.IsChildOf(object)) continue;
    leg.groundInReach = Distance(HipOf(leg), hit.point) < leg.length;
    if (leg.groundInReach) leg.bestTarget = hit.point;
    return;
  }
}

void LegRig::MoveLeg(size_t index, float seconds) {
  RigLeg& leg = legs[index];
  if (leg.docked) {
    // Neighbours wrap round: of four legs, leg 0 watches 1 and 3.
    const bool neighboursDown =
        legs[(index + 1) % legs.size()].docked && legs[(index + legs.size() - 1) % legs.size()].docked;
    const bool wantsToStep = Distance(leg.position, leg.bestTarget) > stepLength && (neighboursDown || runJumpTime > 0);
    // A leg stretched to its full length lets go even when it is not its turn.
    if (!wantsToStep && Distance(HipOf(leg), leg.position) < leg.length) return;
    leg.docked = false;
    leg.liftedAt = leg.position;
    leg.stepTime = 0;
  }
  leg.stepTime += seconds;
  // A falling walker gets its feet down at once.
  const float done = velocity.y < 0 && airTime > runJumpTime ? 1 : Clamp01(leg.stepTime / stepSeconds);
  // The lift is an arc: nothing at either end and the full `stepHeight` halfway. The target may
  // shift during the step, as it is found anew each frame.
  leg.position = Lerp(leg.liftedAt, leg.bestTarget, done) + kUp * (4 * done * (1 - done) * stepHeight);
  // Without ground in reach the foot stays undocked at its target and follows it until there is
  // some.
  leg.docked = done == 1 && leg.groundInReach;
}

}  // namespace vandrel
