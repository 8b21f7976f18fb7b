#include "content/art/model.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/wreckable.h"
#include "content/scenes/city/zones/zone_signs.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/watcher.h"
#include "player/vandrel_manager.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"
#include "world/zones.h"

namespace vandrel {
namespace {

using namespace Palette;
using enum ZoneType;

// The time-travel zone comes with the portal that it goes through: see portal.cpp.

/// Where the mini-games are: the zones that lead there also bring the player back.
constexpr char kOthelloScene[] = "Othello", kAnimalPuzzleScene[] = "Animal Puzzle";
constexpr Site kInductionZone = Sites::At(-31, -172, 0, 3);

struct ZonePlan {
  ZoneType zone;
  Site site;
  ZoneLook look;
  const char* sceneName = "";
};

std::vector<ZonePlan> Plans(EraType era) {
  std::vector<ZonePlan> plans = {
      {Othello, Sites::kOthelloZone, {"MedalDiscs", Grass}, kOthelloScene},
      {AnimalPuzzle, Sites::kAnimalPuzzleZone, {"MedalCube", Sky}, kAnimalPuzzleScene},
      {EnemyEditor, Sites::kEnemyEditorZone, {"MedalSheep", Navy}},
      {Bread, Sites::kBreadZone, {"Bread", Butter}},
      {DLC_Skin_Tiger, Sites::kSkinZones[0], {"SkinTiger", Orange}},
      {DLC_Skin_Bear, Sites::kSkinZones[1], {"SkinBear", Brown}},
      {DLC_Skin_You, Sites::kSkinZones[2], {"SkinYou", Pink}},
      {DLC_Skin_Giraffe, Sites::kSkinZones[3], {"SkinGiraffe", Gold}},
      {DLC_Induction, kInductionZone, {"Chest", Magenta}},
      {ShowingFlight, Sites::kKeyZones[0], {"Wing", Teal}},
      {ShowingBoots, Sites::kKeyZones[1], {"Jump", Teal}},
      {ShowingLA, Sites::kKeyZones[2], {"Crosshair", Teal}},
      {ShowingFish, Sites::kKeyZones[3], {"MedalArmouredFish", Teal}},
  };
  // The arena's gate leads to the era's boss.
  if (era == EraType::Normal) plans.push_back({BossDog, Sites::kArenaGate, {"Skull", Red}});
  if (era == EraType::Future) plans.push_back({BossDeer, Sites::kArenaGate, {"Skull", Red}});
  return plans;
}

/// Where the enemy-count editor is offered: a counter under a striped awning, with a screen of sheep above it.
Mesh BoothMesh() {
  Model booth;
  booth.Box({0, 0.55f, 0}, {1.8f, 1.1f, 0.9f}, Navy, 0.05f);
  booth.Box({0, 1.12f, 0.05f}, {1.9f, 0.06f, 1.05f}, White, 0.02f);
  booth.Tube({0.85f, 1.1f, -0.35f}, {0.85f, 2.4f, -0.35f}, 0.05f, 0.05f, Silver).Mirror();
  for (int stripe = 0; stripe < 6; ++stripe) {
    booth.Taper({-0.85f + stripe * 0.34f, 2.5f, 0.05f}, {0.34f, 0.22f, 1.1f}, {1, 0.6f}, stripe % 2 ? White : Red);
  }
  booth.Box({0, 2.95f, -0.3f}, {1.2f, 0.62f, 0.1f}, Charcoal, 0.03f);
  booth.Panel({0, 2.95f, -0.24f}, {1.05f, 0.48f}, kForward, Glow(Sky));
  for (const float x : {-0.3f, 0.f, 0.3f}) booth.Ball({x, 2.93f, -0.2f}, {0.1f, 0.08f, 0.02f}, Glow(White), 6);
  return booth.Build();
}

/// The arena's zone only opens once the era's top level has been reached.
bool ArenaOpen(EraType era) {
  const char* key = era == EraType::Future ? SaveKeyUtility::ReachedLV_A_Future : SaveKeyUtility::ReachedLV_A;
  const auto thrill = ThrillManager::Instance();
  return (thrill && thrill->CurrentDisasterLV == DisasterLevel::A) || SaveDataManager::Instance()->Load(key, false);
}

const CityFeature kZones("Zones", CityStage::Managers, [](Scene& scene, EraType era) {
  Object& manager = scene.Create("Zone Manager");
  Zones& table = manager.Add<Zones>();
  manager.Add<ZoneManager>();

  for (const ZonePlan& plan : Plans(era)) {
    Object& zone = AddZone(manager, plan.zone, plan.site, plan.look);
    table.ZoneInfos[plan.zone] = {plan.sceneName, zone.FindChild("Spawn")};
    if (plan.zone == EnemyEditor) {
      Object& booth = zone.AddChild("Booth", {1.8f, 0, -1.6f});
      booth.Add<MeshRenderer>(Shared<Mesh>("Zones/Booth", BoothMesh), CityMaterial());
      booth.SetActive(false);
      table.CanUse_EnemyEditor = booth;
    }
    if (plan.zone == BossDog || plan.zone == BossDeer) {
      manager.Add<Watcher>().Watch([era] { return ArenaOpen(era); }, [&zone](bool open) { zone.SetActive(open); });
    }
  }
});

/// Arriving for no zone, and coming back to life, the player starts where the scene first put it.
const CityFeature kStart("Zones start", CityStage::Inhabitants, [](Scene&, EraType) {
  const Ref<VandrelManager> player = Find<VandrelManager>();
  Zones& table = *Find<Zones>();
  table.ZoneInfos[Other].SpawnTransform =
      table.object.AddChild("Spawn", player ? player->object.Position() : Sites::kPlayerStart.position);
});

}  // namespace
}  // namespace vandrel
