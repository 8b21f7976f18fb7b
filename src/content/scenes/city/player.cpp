/*
 * Registers the feature that adds the HUD first, then the player, then the battle managers. The
 * HUD comes first because its clock is handed to the time manager and the HUD itself to the battle
 * managers.
 */
#include "content/actors/player/player.h"

#include "content/scenes/battle_managers.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "content/scenes/city/sites.h"
#include "content/screens/hud/hud.h"
#include "engine/ui/text.h"
#include "player/v_status.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

const CityFeature kPlayer("Player", CityStage::Player, [](Scene& scene, EraType) {
  constexpr float kMapReach = 225;
  // The map is a square centred on the world's origin, 225 to each side and so 450 across.
  const Hud hud = AddHud(scene, {.mapArea = Rect{Vec2(-kMapReach), Vec2(kMapReach)}});
  Find<TimeManager>()->timeDisplay = hud.clock;
  const VandrelManager& player = AddPlayer(scene, Sites::kPlayerStart.position, Sites::kPlayerStart.yaw);
  // Nothing heals, and one life has to last through every wave.
  player.object.Get<VStatus>()->Durability = 2;

  BattleOptions battle;
  for (const Site& site : Sites::kEnemySpawns) battle.spawnPoints.push_back({site.position, site.yaw});
  AddBattleManagers(scene, hud, battle);
});

}  // namespace
}  // namespace vandrel
