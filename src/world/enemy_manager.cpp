/*
 * Spawns waves from the table of the scene's era and follows the deaths that end a fight.
 * `EnemyCount` links the two: `EnemySpawn` raises it for each enemy it makes and `DiePoliceCheck`
 * lowers it, and at zero the banner, the music, an advertisement and an analytics event follow.
 * Dolphins and the tornade have banners of their own. Dead bodies pass through `EnemyDied`, which
 * keeps a bounded number.
 */
#include "world/enemy_manager.h"

#include "combat/enemy_editor_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "framework/data/data_asset_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/publisher/analytics/lumoras_tracker_mgr.h"
#include "framework/scene_managers.h"
#include "framework/ui/bgm_manager.h"
#include "world/era_manager.h"
#include "world/sea/dlc_parent.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr char kShowBanner[] = "Start";
constexpr int kDolphins = 3;

const Enemy& RowOf(EnemyType type) { return DataAssetManager::EnemyData().EnemyList[type]; }

}  // namespace

bool EnemyManager::IsPolice(EnemyType type) { return RowOf(type).IsPolice; }

Template EnemyManager::EnemyPrefabFromType(EnemyType type) { return RowOf(type).EnemyPrefab; }

const EnemySpawnTable& EnemyManager::SpawnList() {
  const EnemyDataScriptable& data = DataAssetManager::EnemyData();
  return EraManager::CurrentEra() == EraType::Normal ? data.EnemySpawnList : data.EnemySpawnList_Future;
}

Routine EnemyManager::_EnemySpawn(DisasterLevel level) {
  const EraType era = EraManager::CurrentEra();
  const Refs<Object> points = EnemySpawnPositionList;
  if ((era != EraType::Normal && era != EraType::Future) || points.empty()) co_return;

  for (const auto& [type, usualCount] : SpawnList()[level].EnemySpawnCountList) {
    const auto editor = EnemyEditorManager::Instance();
    const int count = editor ? editor->Count(usualCount, level, type) : usualCount;
    for (int i = 0; i < count; ++i) {
      co_await EndOfFrame();
      // The points are used in turn, and each type begins at the first again: with 3 points,
      // enemies 0 to 4 go to points 0, 1, 2, 0, 1.
      EnemySpawn(*points[i % points.size()], type, 1);
    }
  }
}

void EnemyManager::EnemySpawn(const Object& spawnTransform, EnemyType type, int count) {
  for (int i = 0; i < count; ++i) {
    EnemyPrefabFromType(type).Instantiate(
        {spawnTransform.Position(), spawnTransform.Rotation(), SpawnParentManager::Instance()->Enemies});
    ++EnemyCount;
  }
}

void EnemyManager::DiePoliceCheck(EnemyType type) {
  // The type is tested first, so other deaths leave the count alone.
  if (!IsPolice(type) || --EnemyCount > 0) return;
  // A police death that was not counted on spawning can take it below zero, which would throw off
  // the next wave.
  EnemyCount = 0;
  if (ThrillManager::Instance()->CurrentDisasterLV != DisasterLevel::A) BGMManager::PlayBGM(DisasterLevel::E);
  ExtinctionAnimator->SetTrigger(kShowBanner);
  ExtinctTime->text = ExtinctTimeText();
  GameAdManager::Instance()->ShowInterstitial();
  LumorasTrackerMgr::Instance()->GetPlugin().OnRecordEvent(fmt::format("DiePolice_{}", EnumName(type)));
}

void EnemyManager::DieDLCCheck() {
  // Only the third death matches; a fourth does not play the banner again.
  if (++dolphinCount != kDolphins) return;
  ExtinctionAnimator_Dolphin->SetTrigger(kShowBanner);
  DLCParent::DieDolphin();
}

void EnemyManager::DieTornadeCheck() {
  ExtinctionAnimator_Tornade->SetTrigger(kShowBanner);
  DLCParent::DieTornade();
}

void EnemyManager::EnemyDied(Object& body) {
  Object& bodies = *SpawnParentManager::Instance()->DiedBodies;
  body.SetParent(bodies);
  // The 21st body pushes out the first, and 20 remain.
  if (bodies.ChildCount() <= kMostBodies) return;
  Object& oldest = bodies.Child(0);
  oldest.SetParent(nullptr);
  oldest.Destroy();
}

std::string EnemyManager::ExtinctTimeText() const {
  const int seconds = static_cast<int>(Time::Real() - extinctStartTime);
  // 3723 seconds give 1:02:03; the hours wrap, so 90000 seconds give 1:00:00.
  return fmt::format("{}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace vandrel
