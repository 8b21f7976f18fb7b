#pragma once

#include "engine/core/scene.h"
#include "player/vandrel_manager.h"

namespace vandrel {

/// Puts the player, with its camera and its input, into a scene that has a HUD.
VandrelManager& AddPlayer(Scene& scene, Vec3 position, float yaw = 0);

}  // namespace vandrel
