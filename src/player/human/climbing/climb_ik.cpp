/*
 * Ties the climbing pose to real geometry in two halves. RunIK casts for a grip and a foothold on
 * both sides, keeps them in the body's space and stamps them with the physics step. On animation
 * frames OnAnimatorIK shifts the hips, then moves the hand and foot goals onto those holds while
 * the stamp still matches the current step. Once the caller stops calling RunIK the stamp goes
 * stale, so it must be repeated in each step in which the hands should hold.
 */
#include "player/human/climbing/climb_ik.h"

#include "engine/animation/animator.h"

namespace vandrel {
namespace {

/// This frame's part of the way, for something that goes `share` of it in a sixtieth of a second.
float FrameShare(float share) { return 1 - std::pow(1 - Clamp01(share), Time::Delta() * 60); }

}  // namespace

void ClimbIK::OnWake() { m_Animator = object.Get<Animator>(); }

void ClimbIK::RunIK(const RayHit& topHit, LayerMask climbingMask) {
  foundInStep = Time::StepCount();
  m_HandLayers = climbingMask;
  CastHand(right, topHit.point.y);
  CastHand(left, topHit.point.y);
  CastFoot(right, m_RightFootWallOfsset);
  CastFoot(left, m_LeftFootWallOfsset);
}

Vec3 ClimbIK::Reference(Limb limb) const {
  const Vec3 local = object.InverseTransformPoint(m_Animator->ik.BoneOf(limb)->Position());
  return object.TransformPoint({local.x, local.y, 0});
}

void ClimbIK::CastHand(Side& side, float ledgeHeight) {
  constexpr int kTries = 20;
  constexpr float kTryStep = 0.02f, kDeltaShare = 0.2f;
  const Vec3 reference = Flat(Reference(side.hand)) + kUp * ledgeHeight, forward = object.Forward();
  const Vec3 inward = object.Right() * (object.InverseTransformPoint(reference).x > 0 ? -1 : 1);
  const float half = m_HandCapsuleHeight / 2;

  side.grip.reset();
  // The search starts straight ahead of the hand and moves up to 19 * 0.02 = 0.38 further in, so a
  // hand beyond the end of a ledge can still find it. If no try succeeds, the grip stays empty.
  for (int i = 0; i < kTries; ++i) {
    const Vec3 from = reference + inward * kTryStep * i;
    const auto wall = Physics::CapsuleCast(from - kUp * half, from + kUp * half, m_HandCapsuleRadius, forward,
                                           m_DistanceToCast, m_HandLayers);
    if (!wall) continue;
    const Vec3 above = wall->point + kUp * m_DistanceToCast;
    for (const RayHit& top :
         Physics::CapsuleCastAll(above - forward * half, above + forward * half, m_HandCapsuleRadius / 10, kDown,
                                 1.5f * m_DistanceToCast, m_HandLayers)) {
      // At distance zero the capsule began inside something, so the hit gives no usable top. A top
      // on another object is not the one above this wall.
      if (top.distance == 0 || &top.collider->BodyObject() != &wall->collider->BodyObject()) continue;
      side.grip = object.InverseTransformPoint(Flat(wall->point - forward * m_HandHorOffset) +
                                               kUp * (top.point.y + m_HandVertOffset));
      // It takes its heading from the face, and its tilt from the top.
      const Quat a = FromToRotation(kUp, wall->normal) * object.Rotation();
      const Quat b = FromToRotation(forward, top.normal) * object.Rotation();
      side.gripRotation = Inverse(object.Rotation()) * glm::normalize(Quat(a.w, b.x, a.y, b.z));
      side.handDelta = Lerp(side.handDelta, kTryStep * i, kDeltaShare);
      return;
    }
  }
}

void ClimbIK::CastFoot(Side& side, float wallOffset) {
  constexpr float kFootRadius = 0.1f;
  const auto wall =
      Physics::SphereCast(Reference(side.foot), kFootRadius, Flat(object.Forward()), m_DistanceToCast, m_FeetLayers);
  side.foothold.reset();
  if (wall) side.foothold = object.InverseTransformPoint(wall->point + wall->normal * wallOffset);
}

void ClimbIK::OnAnimatorIK(int) {
  constexpr float kHipShare = 0.25f, kReleaseShare = 0.05f;
  HumanoidIK& ik = m_Animator->ik;
  // The share is corrected for frame time: at 30 frames a second one frame covers 1 - 0.75 * 0.75
  // = 0.4375 of the gap, as two frames do at 60.
  bodyOffset = Lerp(bodyOffset, onHang && m_RunBodyIK ? m_BodyAdjusmentOnHang : 0, FrameShare(kHipShare));
  if (m_RunBodyIK) {
    ik.bodyPosition = object.TransformPoint({0, object.InverseTransformPoint(ik.bodyPosition).y, bodyOffset});
  }

  const bool canRunIk = foundInStep == Time::StepCount();
  handWeight =
      canRunIk ? Lerp(handWeight, 1, FrameShare(m_HandIKSmooth)) : Lerp(handWeight, 0, FrameShare(kReleaseShare));
  if (!canRunIk) return;
  for (const Side* side : {&right, &left}) {
    if (m_RunHandIK) SetIK(*side);
    if (m_RunFootIK && !onHang) SetFootIKPos(*side);
  }
}

void ClimbIK::SetIK(const Side& side) {
  HumanoidIK::Goal& goal = m_Animator->ik.GoalOf(side.hand);
  Vec3 place = object.InverseTransformPoint(goal.position);
  place.x += side.inward * (m_HandCenterOffset + side.handDelta);
  // With the default height of 1.5, a clip hand at 1.7 ends up 0.2 above the grip, and one at 1.4
  // rests at the grip itself.
  if (side.grip) {
    // The clip may lift the hand off the ledge and draw it back, but not push it in.
    place.y = side.grip->y + Max(place.y - m_HandDistanceFromFeet, 0);
    place.z = Min(Max(place.z + bodyOffset, 0), side.grip->z + bodyOffset);
    goal.rotation = object.Rotation() * side.gripRotation;
  }
  goal.position = object.TransformPoint(place);
  goal.positionWeight = goal.rotationWeight = handWeight;
}

void ClimbIK::SetFootIKPos(const Side& side) {
  HumanoidIK::Goal& goal = m_Animator->ik.GoalOf(side.foot);
  goal.positionWeight = 1;
  if (!side.foothold) return;
  const Vec3 animated = object.InverseTransformPoint(goal.position);
  // The clip may draw the foot back from the wall but not push it in: with the foothold at 0.3, an
  // animated z of -0.1 gives 0.2, and 0.15 gives 0.3.
  goal.position = object.TransformPoint({animated.x, animated.y, side.foothold->z + Min(animated.z, 0)});
}

}  // namespace vandrel
