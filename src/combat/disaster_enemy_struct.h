#pragma once

#include <compare>

#include "combat/enemy_type.h"
#include "world/disaster_level.h"

namespace vandrel {

/// One kind of enemy in one level's wave: the key of the saved enemy counts.
struct DisasterEnemyStruct {
  DisasterLevel disasterLevel = DisasterLevel::E;
  EnemyType enemyType = EnemyType::Other;

  auto operator<=>(const DisasterEnemyStruct&) const = default;
  void Fields(auto& field) {
    field("disasterLevel", disasterLevel);
    field("enemyType", enemyType);
  }
};

}  // namespace vandrel
