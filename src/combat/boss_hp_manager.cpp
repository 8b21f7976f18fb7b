/*
 * Shows the boss's health and name; the static calls do nothing while there is no manager.
 */
#include "combat/boss_hp_manager.h"

#include "packages/bars/value_bar.h"

namespace vandrel {

void BossHPManager::DisplayHealthBar(int leftHP, EnemyType bossType) {
  if (const auto manager = Instance()) manager->_DisplayHealthBar(leftHP, bossType);
}

void BossHPManager::HideHealthBar() {
  if (const auto manager = Instance()) manager->BossHPObject->SetActive(false);
}

void BossHPManager::_DisplayHealthBar(int leftHP, EnemyType bossType) {
  energyBar->SetValue(leftHP);
  BossHPObject->SetActive(leftHP > 0);
  // Stores the new boss and compares the old one, so the plates change only with the boss.
  if (std::exchange(currentBoss, bossType) != bossType) ChangeName(bossType);
}

void BossHPManager::ChangeName(EnemyType bossType) {
  for (const auto& [type, plate] : BossNameList) plate->SetActive(false);
  // Looked up first, because indexing a missing type would insert an empty entry.
  if (BossNameList.contains(bossType)) BossNameList[bossType]->SetActive(true);
}

}  // namespace vandrel
