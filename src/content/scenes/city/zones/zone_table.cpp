#include "content/art/palette.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/zones/zone_signs.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/watcher.h"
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
      {era == EraType::Future ? BossDeer : BossDog, Sites::kArenaGate, {"Skull", Red}},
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
  return plans;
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
  table.ZoneInfos[Other].SpawnTransform = manager.AddChild("Spawn", Sites::kPlayerStart.position);

  for (const ZonePlan& plan : Plans(era)) {
    Object& zone = AddZone(manager, plan.zone, plan.site, plan.look);
    table.ZoneInfos[plan.zone] = {plan.sceneName, zone.FindChild("Spawn")};
    if (plan.zone == BossDog || plan.zone == BossDeer) {
      manager.Add<Watcher>().Watch([era] { return ArenaOpen(era); }, [&zone](bool open) { zone.SetActive(open); });
    }
  }
});

}  // namespace
}  // namespace vandrel
