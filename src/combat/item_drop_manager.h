#pragma once

#include "engine/core/template.h"
#include "framework/singleton_behaviour.h"
#include "player/equipment/v_equip_type.h"

namespace vandrel {

/// Treasure chests and the weapons in them.
class ItemDropManager : public SingletonBehaviour<ItemDropManager> {
 public:
  /// Makes the next weapon a premium one.
  bool isEquipPro = false;

  void DropItem_Random(Vec3 position) {}  // TODO: a chest, two times in three.
  void DropTreasure(Vec3 position) {}     // TODO: place a "Prefabs/Treasure Chest" there, facing the player.
  void DropNewWeapon(Vec3 position) {}    // TODO: drop a chest's weapon there.
  /// The pickup of that equipment, a metre above `position`.
  void Drop(VEquipType type, Vec3 position) {}  // TODO: the equipment's pickup template.
  void DropKatana(Vec3 position) { Template::At("Prefabs/Items/Katana").Instantiate({position + kUp}); }
  void DropLightSaber(Vec3 position) { Template::At("Prefabs/Items/Lightsaber").Instantiate({position + kUp}); }
};

}  // namespace vandrel
