#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Treasure chests and the weapons in them.
class ItemDropManager : public SingletonBehaviour<ItemDropManager> {
 public:
  /// Makes the next weapon a premium one.
  bool isEquipPro = false;

  void DropItem_Random(Vec3 position) {}  // TODO: a chest, two times in three.
  void DropTreasure(Vec3 position) {}     // TODO: place a "Prefabs/Treasure Chest" there, facing the player.
  void DropNewWeapon(Vec3 position) {}    // TODO: drop a chest's weapon there.
};

}  // namespace vandrel
