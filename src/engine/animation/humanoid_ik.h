#pragma once

#include <array>

#include "engine/core/component.h"

namespace vandrel {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

/// A biped's hand, foot, hip and look goals. They are set in `OnAnimatorIK`, in world space, and last for that pass:
/// each begins where the animation has it, with no weight.
class HumanoidIK {
 public:
  struct Goal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  /// With hips set, the animator runs the IK pass.
  Ref<Object> hips;
  Ref<Object> head;
  /// In the order of `Limb`; the two bones above each are its limb.
  std::array<Ref<Object>, 4> limbEnds;

  Vec3 bodyPosition;
  Vec3 lookAtPosition;
  float lookAtWeight = 0;

  Goal& GoalOf(Limb limb) { return goals[static_cast<size_t>(limb)]; }
  Ref<Object> BoneOf(Limb limb) const { return limbEnds[static_cast<size_t>(limb)]; }

 private:
  friend class Animator;
  void Begin();
  void Solve(const Object& character);

  std::array<Goal, 4> goals;
};

}  // namespace vandrel
