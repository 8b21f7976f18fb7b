#pragma once

#include "combat/hit_type.h"
#include "content/actors/rig/pose.h"
#include "engine/animation/animator_controller.h"

namespace vandrel {

/// Which of the human form's attack volumes each blow switches on.
namespace HumanBlow {
inline constexpr HitType Rush = HitType::LEFT_HAND;
inline constexpr HitType Finish = HitType::RIGHT_HAND;
inline constexpr HitType Katana = HitType::LEFT_LEG;
inline constexpr HitType Lightsaber = HitType::RIGHT_LEG;
}  // namespace HumanBlow

/// Where the climbing clips put the wrists: above the feet, and in front of the hips while hanging.
inline constexpr float kGripHeight = 1.54f;
inline constexpr float kHangReach = 0.18f;

/// All that the human form does. Its bool "Holding" raises the right hand to carry something.
AnimatorController HumanMoves(const Skeleton& skeleton);
/// The states that the climbing abilities name.
void AddClimbingStates(AnimatorController& moves, const Skeleton& skeleton);
/// The layers that go over its movement: carrying, blows and gestures.
void AddActionLayers(AnimatorController& moves, const Skeleton& skeleton);

}  // namespace vandrel
