#pragma once

#include "content/screens/hud/hud.h"
#include "world/space_manager.h"

namespace vandrel {

/// The moon's flat top, on which the battle is fought, runs this far from its centre.
inline constexpr float kMoonRadius = 38;
/// Where the deer stands when the battle begins.
inline constexpr Vec3 kSpaceStart{0, 0, -6};

/// The battle's timeline with its three waves, the crowd and the deer's beam, and the manager that plays it.
SpaceManager& AddSpaceBattle(Scene& scene, const Hud& hud);
/// The cut-scene before the battle, and the one after it that leads to the hospital.
void AddSpaceCutScenes();

}  // namespace vandrel
