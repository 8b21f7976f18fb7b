#pragma once

#include "combat/effect_type.h"
#include "packages/timeline/storyboard.h"
#include "world/disaster_level.h"
#include "world/playable_type.h"

namespace vandrel {

/// Places a cut-scene's stage, puts the cast and props below it, and writes the storyboard. It runs when the cut-scene
/// is first played, so it costs a scene's load nothing and may look at where the player is. The stage is inactive
/// before and after.
using CutSceneScript = std::function<void(Object& stage, Storyboard& board)>;

/// Gives the scene being built a story cut-scene, after `AddBattleManagers`; in the city, at `CityStage::CutScenes`.
///
///     AddCutScene(PlayableType::Bread, [](Object& stage, Storyboard& board) { board.Shot(3, {.from = {2, 1, 4}}); });
Timeline& AddCutScene(PlayableType type, CutSceneScript script);
/// The same for the cut-scene that opens a disaster level.
Timeline& AddCutScene(DisasterLevel level, CutSceneScript script);

/// A cut-scene of a scene with its own manager: the stage, inactive, whose script runs as it is first activated.
Timeline& AddCutSceneStage(std::string_view name, CutSceneScript script);

/// Plays an effect of the effect table at a point of the stage, though the game is paused, with its sound.
void CueEffect(Storyboard& board, Object& stage, EffectType type, Vec3 point, float scale = 1);

}  // namespace vandrel
