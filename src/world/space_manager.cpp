/*
 * Runs a battle whose length is that of one timeline, and carries the number of losses from one
 * attempt to the next through the save. Starting up turns the saved count into hearts and skipped
 * waves, and frame updates turn timeline time into the bar's value. When the timeline stops, its
 * handler sets a flag, and the next frame update plays the end cut-scene and resets the count.
 */
#include "world/space_manager.h"

#include "combat/effects/effect_components.h"
#include "engine/core/random.h"
#include "framework/data/data_asset_manager.h"
#include "framework/load_scene_acync.h"
#include "framework/save/save_data_manager.h"
#include "packages/bars/value_bar.h"
#include "packages/timeline/timeline.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

std::vector<AudioClipPtr> Clips(const std::vector<ResourceRef<AudioClip>>& paths) {
  std::vector<AudioClipPtr> clips;
  for (const auto& path : paths) clips.push_back(path.Get());
  return clips;
}

SaveDataManager& Saves() { return *SaveDataManager::Instance(); }

}  // namespace

int SpaceManager::SpaceLoseCount() { return std::max(1, Saves().Load(SaveKeyUtility::SpaceLoseCount, 1)); }

void SpaceManager::OnStart() {
  Saves().Save(SaveKeyUtility::ReachedSpace, true);
  hCount = std::min(SpaceLoseCount(), kMostHearts);
  if (repeated) repeated->repeatCount = hCount;
  if (const auto player = VandrelManager::Instance(); player && player->VStatusScript) {
    player->VStatusScript->ChangeHeartSize(hCount);
  }
  // Hearts 4 to 9 drop the first wave; from 10 up both are dropped and the second SetTime replaces
  // the first. A wave2Time of 3000 units is about 50 seconds.
  if (hCount > SkipWave1Count) {
    wave1->SetActive(false);
    battleTimeline->SetTime(static_cast<float>(wave2Time * kTimelineUnit));
    if (hCount > SkipWave2Count) {
      wave2->SetActive(false);
      battleTimeline->SetTime(static_cast<float>(wave3Time * kTimelineUnit));
    }
    // Only a skipped start begins the battle from here; with 3 hearts or fewer it waits for a call
    // to StartBattle.
    Run(StartAfterFrame());
  }
  battleTimelineDuration = battleTimeline->Duration();
  hpMaxValue = bar->maxValue;

  const bool female = Saves().Load(SaveKeyUtility::CharacterCustom_IsFemale, false);
  const Enemy& voice = DataAssetManager::EnemyData().EnemyList[female ? EnemyType::CivilFemale : EnemyType::CivilMale];
  Voices = Clips(voice.Voices_Dead);
  Voices_Damaged = Clips(voice.Voices_Damaged);
}

Routine SpaceManager::StartAfterFrame() {
  co_await EndOfFrame();
  StartBattle();
}

void SpaceManager::StartBattle() {
  // Removed before it is added, so a repeated start leaves a single handler.
  battleTimeline->stopped.Remove(*this);
  battleTimeline->stopped.Add(*this, [this](Timeline& director) { FinishBattle(director); });
  battleTimeline->Play();
}

void SpaceManager::OnFrame() {
  if (battleTimelineDuration > 0) {
    // Halfway through, with a maximum of 100, this is 50 and the bar shows 50. The duration check
    // avoids dividing by zero.
    currentTime = static_cast<int>(battleTimeline->Time() / battleTimelineDuration * hpMaxValue);
  }
  bar->SetValue(hpMaxValue - currentTime);
  if (playedPlayable) FinishBattle();
}

void SpaceManager::FinishBattle(Timeline& director) {
  director.stopped.Remove(*this);
  playedPlayable = true;
}

void SpaceManager::FinishBattle() {
  // Cleared first, so one stop leads to one cut-scene.
  playedPlayable = false;
  CantSkip = !SteamAchievements::IsUnlocked(ACHVType::The_Trudeer_Show);
  if (const auto cutScenes = CityTimelineManager::Instance()) {
    cutScenes->PlayTimeline(PlayableType::SpaceEnd);
    Saves().Save(SaveKeyUtility::SpaceLoseCount, 1);
  }
}

void SpaceManager::Dead() {
  battleTimeline->Pause();
  // Built on this attempt's hCount rather than the saved value, so a second call for the same
  // death does not count twice.
  Saves().Save(SaveKeyUtility::SpaceLoseCount, hCount + 1);
}

void SpaceManager::OnDisable() {
  // The handler captures this object, so it must not stay on the timeline after the object goes
  // away.
  if (battleTimeline) battleTimeline->stopped.Remove(*this);
}

void SpaceManager::DoMenu(bool open) {
  if (open) return battleTimeline->Pause();
  if (!LoadSceneAcync::IsLoading()) battleTimeline->Resume();
}

void SpaceManager::YouDieVoicePlay() { PlayVoice(Voices); }
void SpaceManager::YouDamagedVoicePlay() { PlayVoice(Voices_Damaged); }

void SpaceManager::PlayVoice(const std::vector<AudioClipPtr>& voices) {
  if (audio && !voices.empty()) audio->Play(Random().Pick(voices));
}

}  // namespace vandrel
