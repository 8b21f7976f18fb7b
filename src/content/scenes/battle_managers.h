#pragma once

#include "content/screens/hud/hud.h"
#include "world/disaster_level.h"

namespace vandrel {

struct BattleOptions {
  struct SpawnPoint {
    Vec3 position;
    float yaw = 0;
  };

  /// Where the waves come from, in turn.
  std::vector<SpawnPoint> spawnPoints;
  DisasterLevel startLevel = DisasterLevel::E;
  DisasterLevel maxLevel = DisasterLevel::A;
};

/// Gives a play scene all that fighting needs: effects, the floating bars and the boss's, the thrill meter, waves with
/// their banners and editor, the parents of what is spawned, and the cut-scene manager. The scene's `EraManager` comes
/// before this, and its cut-scenes (cut_scene.h) after.
void AddBattleManagers(Scene& scene, const Hud& hud, const BattleOptions& options = {});

}  // namespace vandrel
