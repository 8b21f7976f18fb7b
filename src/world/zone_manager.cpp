/*
 * Ties places in the scene to what the player can do there. SetCurrentZoneType records the zone
 * and updates the HUD, and LoadZoneScnene later passes that record to LoadZoneScene, which picks
 * the action. A trip to a mini-game goes through the save data: the zone is written before the
 * scene changes, and OnStart reads and clears it when a scene with a manager starts. The static
 * calls use Instance() unchecked, so they need a manager.
 */
#include "world/zone_manager.h"

#include "combat/enemy_editor_manager.h"
#include "combat/key_manager.h"
#include "engine/core/scene.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/ui/ui_manager.h"
#include "player/skins/v_bread.h"
#include "player/skins/v_mesh.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"
#include "world/zones.h"

namespace vandrel {
namespace {

// LoadZoneScene dereferences the result unchecked, so a new skin zone has to be added both here
// and to the skin cases there.
std::optional<SkinType> SkinOf(ZoneType zone) {
  switch (zone) {
    case ZoneType::DLC_Skin_Tiger:
      return SkinType::Tiger;
    case ZoneType::DLC_Skin_Bear:
      return SkinType::Bear;
    case ZoneType::DLC_Skin_You:
      return SkinType::You;
    case ZoneType::DLC_Skin_Giraffe:
      return SkinType::Giraffe;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ZoneManager::OnStart() {
  zones = object.Get<Zones>();
  SaveDataManager& saves = *SaveDataManager::Instance();
  const ZoneType arrival = saves.Load(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
  // Cleared as soon as it is read, so the next start does not put the player at an old arrival
  // point.
  saves.Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
  // Through the player, which brings its whole body along.
  VandrelManager::Instance()->SetPosition(arrival);
  if (zones->CanUse_EnemyEditor && SaveKeyUtility::IsReachedLV_B()) zones->CanUse_EnemyEditor->SetActive(true);
}

void ZoneManager::SetCurrentZoneType(ZoneType zone) {
  ZoneManager& manager = *Instance();
  // Reporting the same zone again leaves the HUD alone.
  if (manager.currentZoneType == zone) return;
  manager.currentZoneType = zone;
  if (const auto hud = UIManager::Instance()) hud->ZoneButtonActive(zone != ZoneType::Other, zone);
}

void ZoneManager::DeerPositionSet(ZoneType zone) {
  const auto found = zones->ZoneInfos.find(zone);
  if (found == zones->ZoneInfos.end()) return Log("そんなzoneはない");
  VandrelManager::Instance()->object.SetPosition(found->second.SpawnTransform->Position());
}

bool ZoneManager::LoadZoneScnene() { return Instance()->LoadZoneScene(CurrentZoneType()); }

bool ZoneManager::LoadZoneScene(ZoneType zone) {
  switch (zone) {
    case ZoneType::Othello:
    case ZoneType::AnimalPuzzle: {
      // Unlike the lookup in DeerPositionSet, at() throws when the table lacks the zone.
      const std::string& sceneName = zones->ZoneInfos.at(zone).SceneName;
      // A build without the mini-game keeps the player in town.
      if (!Scenes::Exists(sceneName)) return LogWarning("There is no scene \"{}\"", sceneName), false;
      // Saved only once the scene is known to exist, so a refused trip leaves no arrival behind,
      // and before the load, so that the note is there for the return.
      SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, zone);
      SceneChanger::Load(sceneName);
      return true;
    }
    case ZoneType::EnemyEditor:
      if (!SaveKeyUtility::IsReachedLV_B()) return false;
      EnemyEditorManager::Instance()->PanelOpen();
      return true;
    case ZoneType::Bread:
      return VandrelManager::Instance()->VBreadScript->BreadChangeStart();
    case ZoneType::TimeTravel:
      EraManager::Instance()->GoTo();
      return true;
    case ZoneType::BossDeer:
      EraManager::Instance()->GoToBossDeer();
      return true;
    case ZoneType::DLC_Skin_Tiger:
    case ZoneType::DLC_Skin_Bear:
    case ZoneType::DLC_Skin_You:
    case ZoneType::DLC_Skin_Giraffe:
      VandrelManager::Instance()->VMeshScript->SkinChange_ByType(*SkinOf(zone));
      return true;
    case ZoneType::ShowingFlight:
    case ZoneType::ShowingBoots:
    case ZoneType::ShowingLA:
    case ZoneType::ShowingFish:
      if (const auto keys = KeyManager::Instance()) keys->PanelOpen(zone);
      return true;
    case ZoneType::DLC_Induction:
      return true;
    case ZoneType::Other:
    case ZoneType::BossDog:
      return false;
  }
  // Reached only by a value outside the enum. Without a default case, the compiler can warn about
  // a zone that was added but not handled.
  return false;
}

}  // namespace vandrel
