#pragma once

#include "combat/enemy_attack.h"
#include "combat/enemy_type.h"
#include "engine/storage/resource_ref.h"
#include "framework/data/enum_table.h"
#include "world/disaster_level.h"

namespace vandrel {

class AudioClip;

/// A kind of enemy or civilian.
struct Enemy {
  EnemyType enemyType = EnemyType::Other;
  /// By the attack number of the part that strikes.
  std::vector<EnemyAttack> EnemyAttackList;
  Template EnemyPrefab;
  /// Damage is divided by this.
  float Durability = 1;
  bool IsPolice = false;
  std::vector<ResourceRef<AudioClip>> Voices_Damaged;
  std::vector<ResourceRef<AudioClip>> Voices_Dead;
  /// The body it leaves behind, if not its own.
  Template DeadRagdoll;

  void Fields(auto& field) {
    field("EnemyAttackList", EnemyAttackList);
    field("EnemyPrefab", EnemyPrefab);
    field("Durability", Durability);
    field("IsPolice", IsPolice);
    field("Voices_Damaged", Voices_Damaged);
    field("Voices_Dead", Voices_Dead);
    field("DeadRagdoll", DeadRagdoll);
  }
  void Check() const { Require(Durability > 0, "Durability must be positive"); }
};

struct EnemySpawnCount {
  EnemyType enemyType = EnemyType::Other;
  int Count = 0;

  void Fields(auto& field) {
    field("enemyType", enemyType);
    field("Count", Count);
  }
  void Check() const { Require(Count >= 0, "Count is negative"); }
};

/// One disaster level: its wave, and what it takes to leave it.
struct EnemySpawn {
  DisasterLevel disasterLevel = DisasterLevel::E;
  std::vector<vandrel::EnemySpawnCount> EnemySpawnCountList;
  float NecessaryThrill = 0;
  /// The time of day that reaching this level sets in the normal era.
  int Hour = 14;

  /// The count of the first entry of that type; 0 when there is none.
  int EnemySpawnCount(EnemyType type) const {
    for (const auto& entry : EnemySpawnCountList) {
      if (entry.enemyType == type) return entry.Count;
    }
    return 0;
  }

  void Fields(auto& field) {
    field("EnemySpawnCountList", EnemySpawnCountList);
    field("NecessaryThrill", NecessaryThrill);
    field("Hour", Hour);
  }
  void Check() const { Require(Hour >= 0 && Hour < 24, "Hour must be from 0 to 23"); }
};

using EnemySpawnTable = EnumTable<DisasterLevel, EnemySpawn, &EnemySpawn::disasterLevel>;

/// assets/data/enemies.json.
struct EnemyDataScriptable {
  EnumTable<EnemyType, Enemy, &Enemy::enemyType> EnemyList;
  EnemySpawnTable EnemySpawnList;
  /// For every era but the normal one.
  EnemySpawnTable EnemySpawnList_Future;

  void Fields(auto& field) {
    field("EnemyList", EnemyList);
    field("EnemySpawnList", EnemySpawnList);
    field("EnemySpawnList_Future", EnemySpawnList_Future);
  }
};

}  // namespace vandrel
