/*
 * Brings the hands to their targets in three steps: the spine leans, the hips shift, the arms
 * reach. Each step changes where the shoulders are, so the shortfall is measured afresh for the
 * hips, and the arms come last to settle what remains.
 */
#include "packages/ik/full_body_ik.h"

namespace vandrel {
namespace {

Object& ShoulderOf(const Object& hand) { return *hand.Parent()->Parent(); }

float ArmLength(const Object& hand) {
  const Vec3 elbow = hand.Parent()->Position();
  return Distance(ShoulderOf(hand).Position(), elbow) + Distance(elbow, hand.Position());
}

}  // namespace

Vec3 FullBodyIK::GoalOf(const Hand& hand) const {
  return hand.target->Position() + object.TransformDirection(hand.offset);
}

Vec3 FullBodyIK::Shortfall() const {
  Vec3 furthest;
  for (const Hand& hand : hands) {
    if (!hand.target) continue;
    const Vec3 way = GoalOf(hand) - ShoulderOf(*hand.bone).Position();
    // For a goal 0.8 from the shoulder and an arm of 0.6, 0.2 is missing. Within reach it is zero.
    const Vec3 missing = way - ClampLength(way, ArmLength(*hand.bone));
    if (SquaredLength(missing) > SquaredLength(furthest)) furthest = missing;
  }
  return furthest * weight;
}

void FullBodyIK::ShiftHips(Vec3 shift) {
  if (IsZero(shift)) return;
  BorrowBone(*hips);
  hips->Translate(shift, Space::World);
  for (const Ref<Object>& foot : feet) {
    if (!foot) continue;
    const Quat planted = foot->Rotation();
    // Assumes that the hips carried the foot along by `shift`, so taking that off gives its old
    // place. Its rotation is restored afterwards, as bending the leg changes it.
    ReachWithLimb(*foot, foot->Position() - shift, object.Forward());
    BorrowBone(*foot);
    foot->SetRotation(planted);
  }
}

void FullBodyIK::CorrectPose() {
  if (weight <= 0) return;
  if (const Vec3 missing = Shortfall(); spine && !IsZero(missing)) {
    // Both hands need a bone here, even one without a target.
    const Vec3 shoulders = (ShoulderOf(*hands[0].bone).Position() + ShoulderOf(*hands[1].bone).Position()) / 2;
    const Vec3 back = shoulders - spine->Position();
    TurnBone(*spine, RotateTowards(Quat(), FromToRotation(back, back + missing), furthestLean));
  }
  if (hips) {
    // The hips sink as they go out, or straight legs would lift the feet.
    constexpr float kSinkPerShift = 0.2f;
    Vec3 shift = ClampLength(Shortfall(), furthestHipShift);
    // Going out 0.25 sinks the hips by at least 0.05. They never rise.
    shift.y = Min(shift.y, -Length(Flat(shift)) * kSinkPerShift);
    ShiftHips(shift);
  }
  for (const Hand& hand : hands) {
    if (!hand.target) continue;
    ReachWithLimb(*hand.bone, Lerp(hand.bone->Position(), GoalOf(hand), weight), -object.Forward() - object.Up());
  }
}

}  // namespace vandrel
