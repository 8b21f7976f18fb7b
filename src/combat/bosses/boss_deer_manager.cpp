/*
 * Leads the fight from the first deer's solo to the win or loss, and carries the attempt count
 * between tries. The static calls pass to the fight in the scene, where flags let each timeline
 * start once. OnStart loads the count and sizes the hearts by it, Dead saves it one higher, and a
 * win sets it back to 1.
 */
#include "combat/bosses/boss_deer_manager.h"

#include "combat/boss_hp_manager.h"
#include "combat/bosses/boss_deer.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/core/log.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/bgm_manager.h"
#include "packages/bars/value_bar.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"

namespace vandrel {
namespace {

constexpr int kStandHP = 50;

SaveDataManager& Saves() { return *SaveDataManager::Instance(); }

}  // namespace

void BossDeerManager::ChangedHP(int hp, bool isDeer2) {
  if (const auto fight = Instance()) fight->_ChangedHP(hp, isDeer2);
}

void BossDeerManager::PlayTimeline_Stand() {
  if (const auto fight = Instance()) fight->_PlayTimeline_Stand();
}

void BossDeerManager::PlayTimeline_End() {
  if (const auto fight = Instance()) fight->_PlayTimeline_End();
}

void BossDeerManager::OnStart() {
  BossHPManager::DisplayHealthBar(100, EnemyType::Deer_Future);
  // A count below 1 can only come from a damaged save; it means a first attempt.
  hCount = std::max(Saves().Load(SaveKeyUtility::FutureDeerLoseCount, 1), 1);
  isDead = false;
  // Counts of 1 to 3 leave the hearts as the scene has them. From there a count of 4 gives 4
  // hearts, and one of 30 is cut to 25.
  if (hCount < kFewestCountedHearts) return;
  hCount = std::min(hCount, kMostHearts);
  if (repeated) repeated->repeatCount = hCount;
  if (const auto player = VandrelManager::Instance()) player->VStatusScript->ChangeHeartSize(hCount);
}

void BossDeerManager::_ChangedHP(int hp, bool isDeer2) {
  Log("BossDeer ChangedHP : {}  {}", hp, isDeer2 ? "True" : "False");
  const Ref<ValueBar>& bar = isDeer2 ? deer2HP : deer1HP;
  if (bar) bar->SetValue(hp);
}

void BossDeerManager::_PlayTimeline_Stand() {
  // Further calls do nothing, so the first deer is not set back to 50 health a second time.
  if (IsPlayed_Stand || isDead) return;
  IsPlayed_Stand = true;
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDeerStand);
  if (deer2HPObject) deer2HPObject->SetActive(true);
  deer1->HP = kStandHP;
  // The health was written straight to the deer, so its bar has to be told separately.
  ChangedHP(kStandHP, false);
  bossDeer1->ResetGraph();
}

void BossDeerManager::_PlayTimeline_End() {
  // Can be called at the fall of either deer: while the other has health left it returns without
  // setting the flag, so a later call can still win.
  if (IsPlayed_End || deer1->HP > 0 || deer2->HP > 0 || isDead) return;
  IsPlayed_End = true;
  Saves().Save(SaveKeyUtility::FutureDeerLoseCount, 1);
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDeerEnd);
}

void BossDeerManager::Dead() {
  // hCount itself stays unchanged, so calling this twice saves the same number.
  Saves().Save(SaveKeyUtility::FutureDeerLoseCount, hCount + 1);
  isDead = true;
}

void BossDeerManager::PlayBGM() { BGMManager::PlayBGM_BossDeer(); }
void BossDeerManager::PlayBGM_2() { BGMManager::PlayBGM_BossDeer2(false); }

}  // namespace vandrel
