#pragma once

#include "content/actors/rig/skeleton.h"
#include "engine/animation/animator_controller.h"

namespace vandrel {

inline constexpr float kGreetSeconds = 2, kDanceSeconds = 5;

/// Adds the states "Greet", "Dance", "Panic" and "Push", each of which lasts while the flag of its name is set.
void AddCivilianClips(AnimatorController& clips, const Skeleton& skeleton);

}  // namespace vandrel
