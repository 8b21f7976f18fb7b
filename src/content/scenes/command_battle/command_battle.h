#pragma once

#include "combat/command_battle/big_boss_fighter_manager.h"
#include "world/ending/credit_scroller2.h"

namespace vandrel {

/// The two fighters, as the scene places them; the cut-scenes' casts stand where they do.
inline constexpr Vec3 kPlayerCorner{-2.2f, 0, 0};
inline constexpr Vec3 kEnemyCorner{2.6f, 0, 0};
inline constexpr float kPlayerScale = 2.2f;
inline constexpr float kEnemyScale = 2.8f;

/// The five cut-scenes, on stages at the arena.
void AddCommandBattleCutScenes(BigBossFighterManager& battle, CreditScroller2& credits);
/// The battle's HUD, lost panel and ending choice.
void AddCommandBattleScreens(Scene& scene, BigBossFighterManager& battle);

}  // namespace vandrel
