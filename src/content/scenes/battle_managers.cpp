/*
 * Creates the managers that a battle runs on and hands them the parts of the HUD that they drive.
 * The HUD must therefore be built beforehand. Each helper makes one manager or group, and
 * `AddBattleManagers` calls them in an order that matters for the cut-scenes and the thrill meter.
 */
#include "content/scenes/battle_managers.h"

#include "combat/effects/effect_manager.h"
#include "combat/health_bar_manager.h"
#include "content/screens/battle/battle_screens.h"
#include "content/screens/kit/bars.h"
#include "framework/scene_managers.h"
#include "framework/ui/debug/editing_aids.h"
#include "world/city_timeline_manager.h"
#include "world/enemy_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

// The bars go under the HUD's markers and come from a template, with a pool length of 12.
void AddHealthBars(const Hud& hud) {
  auto& bars = AddGroup(hud.markers, "Health Bars").Add<HealthBarManager>();
  bars.healthBarTemplate = Template::At(kFloatingBarPath);
  // Long enough to last from one kick to the next.
  bars.displayTime = 1.2f;
  bars.objectPoolLength = 12;
}

// Keeps spawned objects sorted under three parents, which `SpawnParentManager` is given by
// reference.
void AddSpawnParents(Scene& scene) {
  Object& spawned = scene.Create("Spawned");
  spawned.Add<LockObjects>();
  auto& parents = spawned.Add<SpawnParentManager>();
  parents.Vehicles = spawned.AddChild("Vehicles");
  parents.Enemies = spawned.AddChild("Enemies");
  parents.DiedBodies = spawned.AddChild("DiedBodies");
}

void AddWaves(Scene& scene, const Hud& hud, const BattleOptions& options) {
  auto& waves = scene.Create("EnemyManager").Add<EnemyManager>();
  for (const auto& [position, yaw] : options.spawnPoints) {
    // Spawn points become children of the manager, in the order of the options, with the yaw in
    // degrees about the up axis. With the default options the list stays empty.
    waves.EnemySpawnPositionList.push_back(waves.object.AddChild("Spawn Point", position, AngleAxis(yaw, kUp)));
  }
  AddExtinctionBanners(hud.screen, waves);
}

void AddCutSceneManager(Scene& scene) {
  auto& cutScenes = scene.Create("CityTimelineManager").Add<CityTimelineManager>();
  // The black cover has a screen of its own on the `Cover` canvas, and is inactive until it is
  // needed.
  cutScenes.LoadBlack = AddScreen(cutScenes.object.AddChild("LoadBlack"), CanvasOrder::Cover);
  AddPlate(*cutScenes.LoadBlack, "Black", kBlack, {}, 0);
  cutScenes.LoadBlack->SetActive(false);
}

void AddThrill(Scene& scene, const Hud& hud, const BattleOptions& options) {
  auto& thrill = scene.Create("ThrillManager").Add<ThrillManager>();
  // By default the level starts at E and may rise to A. The meter draws on three images that
  // belong to the HUD.
  thrill.CurrentDisasterLV = options.startLevel;
  thrill.maxLevel = options.maxLevel;
  thrill.AlphabetSprites = LevelLetters();
  thrill.DisasterLVImage_Front = hud.levelFront;
  thrill.DisasterLVImage_Front2 = hud.levelFront2;
  thrill.DisasterLVImage_Back = hud.levelBack;
}

}  // namespace

void AddBattleManagers(Scene& scene, const Hud& hud, const BattleOptions& options) {
  scene.Create("EffectManager").Add<EffectManager>();
  AddHealthBars(hud);
  AddBossBar(hud.screen);
  AddSpawnParents(scene);
  AddWaves(scene, hud, options);
  AddEnemyEditor(scene);
  // The first picks the era's music as it starts; the second then asks for it.
  AddCutSceneManager(scene);
  AddThrill(scene, hud, options);
  // Two managers that a battle scene keeps with nothing to manage.
  scene.Create("RigidbodyManager").Add<RigidbodyManager>();
  scene.Create("ShakeManager").Add<ShakeManager>();
}

}  // namespace vandrel
