/*
 * Rolls for treasure chests and for what an opened one yields, then instantiates the matching
 * template. `DropNewWeapon` picks a type and `Drop` turns it into an object through the player's
 * equipment table, so that path needs a player. `UnlockedItemIndex` ties the runs together: it is
 * read from the save at the start and written back with each new premium weapon.
 */
#include "combat/item_drop_manager.h"

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/store.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/sound_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr int kTreasureSound = 42;
constexpr int kMostDraws = 50;

template <class T>
const T& Draw(const std::vector<T>& list) {
  // The upper bound of `Int` is exclusive: three entries give index 0, 1 or 2. Callers must rule
  // out an empty list first.
  return list.at(Random().Int(0, static_cast<int>(list.size())));
}

}  // namespace

void ItemDropManager::OnStart() {
  const std::vector<VEquipType> worn = VEquipChecker::SavedEquipedItemIndex();
  // With nothing saved, the list keeps the value it already had.
  if (!worn.empty()) UnlockedItemIndex = worn;
}

void ItemDropManager::DropItem_Random(Vec3 position) {
  const int draw = Random().Int(0, 3);
  Log("宝箱key k : {}", draw);
  if (draw < 2) DropTreasure(position);
}

void ItemDropManager::DropTreasure(Vec3 position) {
  if (!treasure) return;
  Object& chest = treasure.Instantiate({.position = position});
  chest.LookAt(VandrelManager::VPosition());
  const Vec3 angles = chest.EulerAngles();
  // Keeps only the turn about the vertical axis, so the chest stays upright when the player is
  // higher or lower.
  chest.SetEulerAngles({0, angles.y, 0});
}

void ItemDropManager::DropNewWeapon(Vec3 position) {
  SoundManager::PlaySound(kTreasureSound, 1);
  if (isEquipPro) {
    SaveFile().Save(SaveKeyUtility::TreasureProCount, SaveFile().Load(SaveKeyUtility::TreasureProCount, 0) + 1);
    // Cleared before any return, so one advertisement pays for one premium draw even when that
    // ends in a key.
    isEquipPro = false;
    if (IsUnlockedAll() || DropEquipProList.empty()) {
      Log("高级武器は全て解放されています");
      return Drop(VEquipType::Key, position);
    }
    VEquipType drawn = Draw(DropEquipProList);
    Log("111 : {}", EnumName(drawn));
    int draws = 1;
    while (std::ranges::find(UnlockedItemIndex, drawn) != UnlockedItemIndex.end()) {
      // Bounds the redraws: if the first draw and 49 more all hit owned weapons, the fiftieth is
      // dropped anyway and nothing is saved.
      if (draws++ >= kMostDraws) {
        LogError("なにか問題発生");
        return Drop(drawn, position);
      }
      drawn = Draw(DropEquipProList);
    }
    Log("333 : {}", EnumName(drawn));
    // A key is not recorded as unlocked, so it can be drawn again.
    if (drawn != VEquipType::Key) {
      Log("444 : {}", EnumName(drawn));
      UnlockedItemIndex.push_back(drawn);
      VEquipChecker::SaveTypes(SaveKeyUtility::UnlockedItemIndex, UnlockedItemIndex);
    }
    return Drop(drawn, position);
  }
  // The rolls are chained: a key comes 1 time in 5, a katana 1 in 6 of the rest (2 in 15 overall),
  // and an ordinary weapon in the remaining 2 in 3.
  if (Random().Int(0, 5) == 0) return Drop(VEquipType::Key, position);
  if (Random().Int(0, 6) == 0) return DropKatana(position);
  if (!DropEquipList.empty()) Drop(Draw(DropEquipList), position);
}

void ItemDropManager::Drop(VEquipType eType, Vec3 position) {
  const auto player = VandrelManager::Instance();
  if (!player || !player->VEquipCheckerScript) return;
  const auto& table = player->VEquipCheckerScript->VEquipments;
  const auto found = table.find(eType);
  if (found == table.end() || !found->second.PickupTemplate) {
    LogWarning("There is no pickup for {}", EnumName(eType));
    return;
  }
  found->second.PickupTemplate.Instantiate({.position = position + kUp});
}

void ItemDropManager::DropKatana(Vec3 position) {
  if (katanaTemplate) katanaTemplate.Instantiate({.position = position});
}

void ItemDropManager::DropLightSaber(Vec3 position) {
  if (lightSaberTemplate) lightSaberTemplate.Instantiate({.position = position});
}

bool ItemDropManager::IsUnlockedAll() {
  const auto drops = Instance();
  // Compares lengths, not contents, and answers false while there is no manager.
  return drops && drops->UnlockedItemIndex.size() >= drops->DropEquipProList.size();
}

}  // namespace vandrel
