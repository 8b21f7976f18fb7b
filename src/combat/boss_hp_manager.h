#pragma once

#include <map>

#include "combat/enemy_type.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class ValueBar;

/// The boss's health bar, with its name. The static operations do nothing in a scene without one.
class BossHPManager : public SingletonSerializedBehaviour<BossHPManager> {
 public:
  Ref<Object> BossHPObject;
  Ref<ValueBar> energyBar;
  std::map<EnemyType, Ref<Object>> BossNameList;
  EnemyType currentBoss = EnemyType::Other;

  /// No health left hides the bar.
  static void DisplayHealthBar(int leftHP, EnemyType bossType);
  static void HideHealthBar();

  void _DisplayHealthBar(int leftHP, EnemyType bossType);
  /// Shows that boss's name plate, if it has one, and no other.
  void ChangeName(EnemyType bossType);

 private:
  void OnStart() override { BossHPObject->SetActive(false); }
};

}  // namespace vandrel
