/*
 * Lends bones out for a correction on top of the animated pose. A bone's local place is recorded
 * before it is changed, the place it was left in is noted in the cameras phase, and the navigation
 * phase puts the first one back. The limb solver and the turning helper share this one list per
 * process.
 */
#include "engine/animation/pose_edit.h"

#include <ranges>

#include "engine/core/phase.h"
#include "engine/core/process_state.h"

namespace vandrel {
namespace {

class BorrowedBones {
 public:
  BorrowedBones() {
    AtPhase(Phase::Cameras).Add([this] { NoteResults(); });
    AtPhase(Phase::Navigation).Add([this] { GiveBack(); });
  }

  void Borrow(Object& bone) { loans.push_back({bone, PlaceOf(bone)}); }

 private:
  struct Place {
    Ref<Object> parent;
    Vec3 position;
    Quat rotation;
    bool operator==(const Place&) const = default;
  };

  struct Loan {
    Ref<Object> bone;
    Place before;
    Place after;
  };

  static Place PlaceOf(const Object& bone) { return {bone.Parent(), bone.LocalPosition(), bone.LocalRotation()}; }

  void NoteResults() {
    for (Loan& loan : loans) {
      if (loan.bone) loan.after = PlaceOf(*loan.bone);
    }
  }

  void GiveBack() {
    // A bone that is gone, moved since the results were noted, or hangs from another parent than
    // when borrowed is left as it is: its old local place no longer applies.
    std::erase_if(loans, [](const Loan& loan) {
      return !loan.bone || PlaceOf(*loan.bone) != loan.after || loan.before.parent != loan.after.parent;
    });
    // Last first, so that a bone borrowed twice ends as it was at the start.
    for (const Loan& loan : loans | std::views::reverse) {
      loan.bone->SetLocal(loan.before.position, loan.before.rotation, loan.bone->LocalScale());
    }
    loans.clear();
  }

  std::vector<Loan> loans;
};

}  // namespace

void BorrowBone(Object& bone) { ProcessState<BorrowedBones>().Borrow(bone); }

void TurnBone(Object& bone, Quat turn) {
  BorrowBone(bone);
  bone.Rotate(turn, Space::World);
}

void ReachWithLimb(Object& end, Vec3 goal, Vec3 bendHint) {
  Object& middle = *end.Parent();
  Object& top = *middle.Parent();
  const Vec3 origin = top.Position();
  const Vec3 upper = middle.Position() - origin;
  const Vec3 along = Normalized(goal - origin);
  const float upperLength = Length(upper);
  const float lowerLength = Distance(middle.Position(), end.Position());
  if (IsZero(along) || upperLength * lowerLength == 0) return;

  const Vec3 wasAlong = Normalized(end.Position() - origin);
  constexpr float kStraight = 0.02f;
  Vec3 bend = ProjectOnPlane(upper, wasAlong);
  bend = Length(bend) > kStraight * upperLength ? FromToRotation(wasAlong, along) * bend : bendHint;
  bend = Normalized(ProjectOnPlane(bend, along));

  const float reach = Distance(origin, goal);
  // The law of cosines gives the angle at the top joint. With both lengths 1, a reach of 1 gives
  // 0.5, or 60 degrees; a reach of 3 gives 1.5, clamped to 1, so the limb points straight at the
  // goal.
  const float cosine =
      Clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach), -1, 1);
  TurnBone(top, FromToRotation(upper, along * cosine + bend * std::sqrt(1 - cosine * cosine)));
  // Positions are read afresh here, since turning the top joint has carried the middle and end
  // along.
  TurnBone(middle, FromToRotation(end.Position() - middle.Position(), goal - middle.Position()));
}

}  // namespace vandrel
