/*
 * Adds up thrill, compares it with thresholds taken from the enemy spawn list, and raises the
 * disaster level as they are passed. AddThrill is the way in: it punches the badge, adds, may
 * raise the level, then redraws the fills. A level change updates the badge, clock and saved
 * progress before it plays the level's timeline. Thresholds exist only after OnStart, so thrill
 * added earlier is stored and judged there.
 */
#include "world/thrill_manager.h"

#include "framework/save/save_data_manager.h"
#include "packages/tween/tweens.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

/// How far the front fill lags behind the true one.
constexpr float kFillLag = 0.05f;

// Normal and Future have separate saved flags; other eras record nothing.
void SaveTopLevelReached() {
  const EraType era = EraManager::CurrentEra();
  if (era == EraType::Normal) SaveDataManager::Instance()->Save(SaveKeyUtility::ReachedLV_A, true);
  if (era == EraType::Future) SaveDataManager::Instance()->Save(SaveKeyUtility::ReachedLV_A_Future, true);
}

}  // namespace

void ThrillManager::OnStart() {
  NecessaryThrill.clear();
  for (const EnemySpawn& level : EnemyManager::SpawnList()) NecessaryThrill.push_back(level.NecessaryThrill);
  // Sets the starting level through the full path, so its timeline plays too.
  SetDisasterLV(CurrentDisasterLV);
  // Thrill gained before the start counts now.
  if (DisasterLVUpCheck()) DisasterLVUp();
  ThirillBarUpdate();
}

void ThrillManager::AddThrill(float addThrill) {
  if (CurrentDisasterLV == maxLevel || VandrelManager::StateEquals(VSTATE::Dead)) return;
  PunchBadge();
  CurrentThrill += addThrill;
  // Until the start there are no thresholds to pass.
  if (NecessaryThrill.empty()) return;
  if (DisasterLVUpCheck()) DisasterLVUp();
  ThirillBarUpdate();
}

void ThrillManager::PunchBadge() {
  Object& badge = DisasterLVImage_Back->object;
  // A punch on top of a punch would swell it without end.
  Tweens::KillAll(badge);
  // A killed tween leaves the badge at whatever size it had reached, so the scale is reset before
  // the next punch.
  badge.SetLocalScale(kOne);
  Tweens::PunchScale(badge, Vec3(0.7f), 0.1f, 1, 0).OnComplete([&badge] { badge.SetLocalScale(kOne); });
}

bool ThrillManager::DisasterLVUpCheck() const {
  // The top level is ruled out first, so its threshold is not looked up.
  return CurrentDisasterLV < maxLevel && CurrentThrill >= NecessaryThrill.at(ToInt(CurrentDisasterLV));
}

void ThrillManager::DisasterLVUp() {
  int earned = 0;
  for (int level = 1; level < std::ssize(NecessaryThrill); ++level) {
    // Assumes thresholds that rise. With 10, 25 and 45 and a thrill of 30, levels 1 and 2 pass, so
    // one large gain goes straight to level 2 and plays only that level's timeline.
    if (CurrentThrill >= NecessaryThrill[level - 1]) earned = level;
  }
  SetDisasterLV(std::min(static_cast<DisasterLevel>(earned), maxLevel));
}

void ThrillManager::SetDisasterLV(DisasterLevel level) {
  SetDisasterLVOnly(level);
  CityTimelineManager::Instance()->PlayTimeline(level);
}

void ThrillManager::SetDisasterLVOnly(DisasterLevel level) {
  CurrentDisasterLV = level;
  SetLVSprite(level);
  // The hour follows the level in the Normal era only; elsewhere the clock is left alone.
  if (EraManager::CurrentEra() == EraType::Normal) SetTime(level);
  if (level == DisasterLevel::B) SaveKeyUtility::SetIsReachedLV_B(true);
  if (level != maxLevel) return;
  SaveTopLevelReached();
  DisasterLVImage_Front->fillAmount = DisasterLVImage_Front2->fillAmount = 0;
}

void ThrillManager::SetLVSprite(DisasterLevel level) {
  for (const Ref<Image>& image : {DisasterLVImage_Front, DisasterLVImage_Front2, DisasterLVImage_Back}) {
    image->sprite = AlphabetSprites.at(ToInt(level));
  }
}

void ThrillManager::SetTime(DisasterLevel level) { TimeManager::ChangeTime(EnemyManager::SpawnList()[level].Hour, 0); }

void ThrillManager::ThirillBarUpdate() {
  const int level = ToInt(CurrentDisasterLV);
  // The bar spans the current level alone, from the previous threshold to the next. At level 1
  // with thresholds 10 and 25, a thrill of 16 gives 0.4, and the lagging fill shows 0.35.
  const float lower = level > 0 ? NecessaryThrill.at(level - 1) : 0;
  const float fraction = InverseLerp(lower, NecessaryThrill.at(level), CurrentThrill);
  DisasterLVImage_Front2->fillAmount = fraction;
  // The clamp keeps the lagging fill at zero while the true one is still below the lag.
  DisasterLVImage_Front->fillAmount = Clamp01(fraction - kFillLag);
}

}  // namespace vandrel
