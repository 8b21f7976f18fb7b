#pragma once

#include "engine/core/template.h"
#include "framework/singleton_behaviour.h"
#include "player/equipment/v_equip_type.h"

namespace vandrel {

/// Treasure chests where things break, what is in them, and the boss deer's drops. The pickups are those of the
/// player's equipment table.
class ItemDropManager : public SingletonBehaviour<ItemDropManager> {
 public:
  Template treasure;
  /// What an ordinary chest may hold, and a premium one.
  std::vector<VEquipType> DropEquipList;
  std::vector<VEquipType> DropEquipProList;
  Template katanaTemplate, lightSaberTemplate;
  /// The premium weapons already given.
  std::vector<VEquipType> UnlockedItemIndex;
  /// Makes the next chest a premium one; the chest advertisement sets it.
  bool isEquipPro = false;

  /// A chest, two times in three.
  void DropItem_Random(Vec3 position);
  /// A chest, facing the player.
  void DropTreasure(Vec3 position);
  /// What an opened chest holds: a key, a katana or an ordinary weapon, or after the advertisement a premium weapon
  /// that the player has not had yet.
  void DropNewWeapon(Vec3 position);
  void Drop(VEquipType eType, Vec3 position);
  void DropKatana(Vec3 position);
  void DropLightSaber(Vec3 position);
  /// Every premium weapon has been given.
  static bool IsUnlockedAll();

 private:
  void OnStart() override;
};

}  // namespace vandrel
