/*
 * Chooses and resets saved values that depend on the era or on the current run. The level B
 * functions share one key lookup, and leaving a run resets its values before it deals with the
 * equipment.
 */
#include "framework/save/save_key_utility.h"

#include "engine/storage/store.h"
#include "framework/save/save_data_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/equipment/v_equip_type.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"
#include "world/zone_type.h"

namespace vandrel::SaveKeyUtility {
namespace {

/// Null in an era that keeps no such flag.
const char* LevelBKey() {
  const EraType era = EraManager::CurrentEra();
  return era == EraType::Normal ? ReachedLV_B : era == EraType::Future ? ReachedLV_B_Future : nullptr;
}

}  // namespace

bool IsReachedLV_B() {
  const char* key = LevelBKey();
  // In an era without a key this is false, and the setter below writes nothing.
  return key && SaveDataManager::Instance()->Load(key, false);
}

void SetIsReachedLV_B(bool reached) {
  if (const char* key = LevelBKey()) SaveDataManager::Instance()->Save(key, reached);
}

void ResetWhenQuit() {
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  // Without a manager nothing is reset, the equipment included.
  if (!saves) return;
  saves->Save(CurrentZoneType, ZoneType::Other);
  saves->Save(SpaceLoseCount, 1);
  saves->Save(FutureDeerLoseCount, 1);
  saves->Save(GunTimelinePlayed, false);
  // A dead player loses the equipment, and any other has it saved. With no player object and
  // another state, the stored lists stay as they are.
  if (VandrelManager::CurrentSTATEValue() == VSTATE::Dead) {
    ResetEquip();
  } else if (const Ref<VandrelManager> player = VandrelManager::Instance()) {
    player->VEquipCheckerScript->SaveEquip();
  }
}

void ResetEquip() {
  // Writes empty lists under both keys instead of deleting the keys.
  for (const char* key : {EquipedItemIndex, UnlockedItemIndex}) SaveFile().Save(key, std::vector<VEquipType>());
}

}  // namespace vandrel::SaveKeyUtility
