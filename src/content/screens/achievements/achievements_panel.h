#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class SteamAchievements;

/// Gives a scene its achievements: the manager, the panel that lists them, closed, and the two popups. The pause menu
/// and the title open the panel through the manager.
SteamAchievements& AddAchievements(Scene& scene);

/// The icon of each achievement, by its number.
std::string AchievementIcon(int type);

}  // namespace vandrel
