/*
 * Turns the joints of a chain one by one until its tip is near the goal.
 */
#include "packages/ik/chain_ik.h"

namespace vandrel {

void ChainIK::CorrectPose() {
  constexpr float kNearEnough = 0.005f;
  if (!target || bones.size() < 2 || weight <= 0) return;
  const Object& tip = *bones.back();
  const Vec3 goal = Lerp(tip.Position(), target->Position(), weight);
  for (const Ref<Object>& bone : bones) BorrowBone(*bone);
  for (int pass = 0; pass < iterations && Distance(tip.Position(), goal) > kNearEnough; ++pass) {
    // Begins just above the tip, whose own turn would not move it, and ends at the root.
    for (size_t i = bones.size() - 1; i-- > 0;) {
      const Vec3 joint = bones[i]->Position();
      bones[i]->Rotate(FromToRotation(tip.Position() - joint, goal - joint), Space::World);
    }
  }
}

}  // namespace vandrel
