#pragma once

#include "combat/enemy_type.h"
#include "content/screens/kit/kit.h"
#include "engine/core/enum.h"
#include "engine/core/scene.h"

namespace vandrel {

class EnemyManager;

/// Bosses and the enemies of the waves have names, in assets/translations/battle.txt.
inline Words NameOf(EnemyType type) { return fmt::format("enemy.{}", EnumName(type)); }

/// The `BossHPManager` with its bar, at the top of the HUD.
void AddBossBar(Object& hudScreen);
void AddExtinctionBanners(Object& hudScreen, EnemyManager& waves);
/// The `EnemyEditorManager` with its closed panel, which lists the enemies of the scene's era.
void AddEnemyEditor(Scene& scene);
/// The `EnemyEditorManagerFuture` with its closed panel: the same counts, which the future's roster plate opens.
void AddFutureEnemyEditor(Scene& scene);

}  // namespace vandrel
