/*
 * Bends the animated pose towards goals: Begin fills them from the present pose, the animator lets
 * components change them, and Solve then shifts the hips, reaches with the limbs and turns the
 * head, in that order because moved hips carry the rest along.
 */
#include "engine/animation/humanoid_ik.h"

#include "engine/animation/pose_edit.h"
#include "engine/core/enum.h"

namespace vandrel {
namespace {
constexpr float kWidestLook = 80;
}

void HumanoidIK::Begin() {
  bodyPosition = hips->Position();
  lookAtWeight = 0;
  for (size_t i = 0; i < goals.size(); ++i) {
    if (limbEnds[i]) goals[i] = {limbEnds[i]->Position(), limbEnds[i]->Rotation()};
  }
}

void HumanoidIK::Solve(const Object& character) {
  if (bodyPosition != hips->Position()) {
    BorrowBone(*hips);
    hips->SetPosition(bodyPosition);
  }
  for (int i = 0; i < std::ssize(goals); ++i) {
    if (!limbEnds[i]) continue;
    Object& end = *limbEnds[i];
    const Goal& goal = goals[i];
    // Kept from before the reach, which turns the limb, so that without rotation weight the foot
    // or hand still faces as animated.
    const Quat animated = end.Rotation();
    // Knees bend forward, elbows back.
    const Vec3 bend = character.Forward() * (i <= ToInt(Limb::RightFoot) ? 1 : -1);
    if (goal.positionWeight > 0) ReachWithLimb(end, Lerp(end.Position(), goal.position, goal.positionWeight), bend);
    if (goal.positionWeight > 0 || goal.rotationWeight > 0) {
      BorrowBone(end);
      end.SetRotation(Slerp(animated, goal.rotation, goal.rotationWeight));
    }
  }
  if (head && lookAtWeight > 0) {
    const Vec3 wanted = RotateTowards(character.Forward(), lookAtPosition - head->Position(), kWidestLook);
    TurnBone(*head, Slerp(Quat(), FromToRotation(character.Forward(), wanted), lookAtWeight));
  }
}

}  // namespace vandrel
