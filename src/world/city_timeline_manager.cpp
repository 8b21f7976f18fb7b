/*
 * Takes a cut-scene from the request to what follows it. A `PlayTimeline` call sets the music,
 * pauses the game and hands the timeline to `Begin`, which subscribes to its `stopped` event. The
 * handler for that event notes the timeline and releases it, and the next `OnFrame` resumes play
 * and runs the consequences: a wave, music, a ride or another scene. `currentTimeline` stays set
 * from `Begin` to `ResumePlay`, and `PlayPolice` waits for it to be empty.
 */
#include "world/city_timeline_manager.h"

#include "combat/bosses/boss_deer_gate.h"
#include "combat/bosses/boss_dog_gate.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/timeline/timeline.h"
#include "player/v_input_manager.h"
#include "vehicles/vehicle_changer.h"
#include "world/camera_brain_changer.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

/// Real seconds between the blow that raises the level and its cut-scene.
constexpr float kLeadIn = 0.3f;
/// How much of a skipped cut-scene is still played.
constexpr float kSkippedTail = 0.1f;

template <class Key>
Timeline& Lookup(const std::map<Key, Ref<Timeline>>& playables, Key key) {
  const auto found = playables.find(key);
  // Throwing here stops the caller before it has paused anything, so callers look up first.
  if (found == playables.end()) throw std::out_of_range(fmt::format("this scene has no cut-scene {}", EnumName(key)));
  return *found->second;
}

// The `stopped` event gives only the timeline, so which cut-scene it was is found by comparing it
// with the map's entry.
template <class Key>
bool IsEntry(const std::map<Key, Ref<Timeline>>& playables, Key key, const Timeline& director) {
  return playables.contains(key) && playables.at(key).Get() == &director;
}

/// True once after each visit to the avatar editor.
bool TakeOpeningFlag() {
  SaveDataManager& saves = *SaveDataManager::Instance();
  if (!saves.Load(SaveKeyUtility::CharaEditAfter, false)) return false;
  // Cleared as it is read, so loading the city again does not repeat the opening.
  saves.Save(SaveKeyUtility::CharaEditAfter, false);
  return true;
}

void EnableInput(bool enabled) {
  if (const auto input = VInputManager::Instance()) input->IsEnableInput = enabled;
}

void PausePlay() {
  TimeScaleManager::ToZero();
  UIManager::CanvasEnabled(false);
}

}  // namespace

void CityTimelineManager::OnStart() {
  BGMManager::InitBGM_Normal();
  // Cut-scenes run with the time scale at zero, where impulses that follow it would stand still.
  CameraImpulses::SetIgnoreTimeScale(true);
  isDead = false;
}

void CityTimelineManager::OnFrame() {
  // The note is emptied before the finish runs, so each stop is handled once, even if the finish
  // starts another cut-scene.
  if (std::exchange(playedPlayable_Police, nullptr)) TimelinePlayed_Police_2();
  if (const auto played = std::exchange(playedPlayable_Normal, nullptr)) TimelinePlayed_Normal_2(*played);
}

void CityTimelineManager::OnDisable() {
  // Otherwise the timeline could call back into a manager that is no longer active.
  if (currentTimeline) currentTimeline->stopped.Remove(*this);
}

void CityTimelineManager::PlayTimeline(DisasterLevel level) {
  // After `Dead`, `PrepareLevel` is not reached either, so the music stays as it is.
  if (!isDead && PrepareLevel(level)) Run(PlayPolice(level));
}

bool CityTimelineManager::PrepareLevel(DisasterLevel level) {
  BGMManager::StopBGM();
  const EraType era = EraManager::CurrentEra();
  if (era == EraType::Space) return !SpaceManager::IsWave1Skip();
  if (era == EraType::BossDeer) return true;

  // Level E has a cut-scene here only as the opening in the normal era. Otherwise it gets its
  // music and nothing more: the wave comes from the end of a cut-scene.
  if (level == DisasterLevel::E) {
    if (era == EraType::Normal && TakeOpeningFlag()) return true;
    BGMManager::PlayBGM(level);
    return false;
  }
  // D, C and B start their music ahead of the cut-scene. A and S stay silent until
  // `TimelinePlayed_Police_2` plays theirs.
  if (era == EraType::Normal && level < DisasterLevel::A) BGMManager::PlayBGM(level);
  // Hidden during the cut-scene; `TimelinePlayed_Police_2` shows it again.
  if (era == EraType::Normal && level == DisasterLevel::A && bossDogGate) bossDogGate->DogSetActive(false);
  return true;
}

Routine CityTimelineManager::PlayPolice(DisasterLevel level) {
  // Looked up before input is switched off, so a missing entry cannot leave the player without
  // control.
  const Ref<Timeline> director = Lookup(PolicePlayables, level);
  Log("Play ; {}", EnumName(level));
  if (level == DisasterLevel::E) {
    LoadBlack->SetActive(true);
    co_await EndOfFrame();
    LoadBlack->SetActive(false);
  } else {
    EnableInput(false);
    // Real time, so a slowed or stopped game does not stretch the wait.
    co_await RealSeconds(kLeadIn);
    EnableInput(true);
  }
  // Two at once would resume the game under the second.
  while (currentTimeline) co_await NextFrame();
  PausePlay();
  Begin(*director, &CityTimelineManager::TimelinePlayed_Police);
}

void CityTimelineManager::PlayTimeline(PlayableType type) {
  if (isDead) return;
  // A missing cut-scene throws here, before the music changes or the game is paused.
  Timeline& director = Lookup(NormalPlayables, type);
  BGMCheck(type);
  Log("Play ; {}", EnumName(type));
  PausePlay();
  Begin(director, &CityTimelineManager::TimelinePlayed_Normal);
}

void CityTimelineManager::PlayTimelineOnly(PlayableType type) {
  // It shares the stop handler, so `TimelinePlayed_Normal_2` follows this one too.
  Begin(Lookup(NormalPlayables, type), &CityTimelineManager::TimelinePlayed_Normal);
}

void CityTimelineManager::BGMCheck(PlayableType type) {
  if (type == PlayableType::BossDog) BGMManager::PlayBGM_BossDog();
}

void CityTimelineManager::SkipTimeline() {
  Log("スキップする");
  const auto space = SpaceManager::Instance();
  if (!currentTimeline || (space && space->CantSkip)) return;
  const float tail = currentTimeline->Duration() - kSkippedTail;
  // Only ever jumps forward: a 12 s cut-scene at 4 s goes to 11.9 s, while one at 11.95 s is left
  // alone. It then ends by itself, which lets the usual handlers run.
  if (currentTimeline->Time() < tail) currentTimeline->SetTime(tail);
  if (EraManager::CurrentEra() == EraType::BossDeer && IsEntry(PolicePlayables, DisasterLevel::E, *currentTimeline)) {
    BGMManager::PlayBGM_BossDeer_Skip();
  }
}

void CityTimelineManager::Begin(Timeline& director, StopHandler onStopped) {
  CameraBrainChanger::EnableCameraBrainOnTimeline();
  currentTimeline = director;
  director.object.SetActive(true);
  // The same timeline may have been played before.
  director.SetTime(0);
  director.Play();
  // Removing first keeps a single subscription when a timeline is started again before it has
  // stopped; two would run the handler twice.
  director.stopped.Remove(*this);
  director.stopped.Add(*this, onStopped);
}

void CityTimelineManager::Release(Timeline& director) {
  // Comes first, so that switching the object off cannot bring the handler in again.
  director.stopped.Remove(*this);
  director.object.SetActive(false);
  CameraBrainChanger::DisableCameraBrainOnTimeline();
}

void CityTimelineManager::ResumePlay() {
  UIManager::CanvasEnabled(true);
  TimeScaleManager::ToOne();
  // This is what lets a waiting `PlayPolice` go on.
  currentTimeline = nullptr;
}

void CityTimelineManager::TimelinePlayed_Police(Timeline& director) {
  playedPlayable_Police = director;
  Release(director);
}

void CityTimelineManager::TimelinePlayed_Normal(Timeline& director) {
  playedPlayable_Normal = director;
  Release(director);
}

void CityTimelineManager::TimelinePlayed_Police_2() {
  ResumePlay();
  const EraType era = EraManager::CurrentEra();
  // The level as it is now, not the one that the cut-scene was started for: if it has changed
  // meanwhile, the wave, gates and music follow the new one.
  const DisasterLevel level = ThrillManager::Instance()->CurrentDisasterLV;
  if (const auto enemies = EnemyManager::Instance()) enemies->EnemySpawn(level);

  if (level == DisasterLevel::E && era == EraType::Normal) SteamAchievements::Unlock(ACHVType::Self_sacrifice);
  if (level == DisasterLevel::A) {
    if (era == EraType::Normal && bossDogGate) bossDogGate->DogSetActive(true);
    if (era == EraType::Future && bossDeerGate) bossDeerGate->GateActive(true);
  }

  // These two eras return early because they start their own music or battle in place of the
  // level's music.
  if (era == EraType::BossDeer) return BGMManager::PlayBGM_BossDeer();
  if (era == EraType::Space) return SpaceManager::Instance()->StartBattle();
  BGMManager::ResumeBGM();
  BGMManager::PlayBGM(level);
}

void CityTimelineManager::TimelinePlayed_Normal_2(Timeline& director) {
  ResumePlay();
  const auto was = [&](PlayableType type) { return IsEntry(NormalPlayables, type, director); };
  if (was(PlayableType::Bread)) {
    SoundManager::PlaySound(SoundNumber::BreadReady);
  } else if (was(PlayableType::AKIRA)) {
    // `VehicleChanger::AkiraCheck` left the vehicle here. It is taken out before the ride starts,
    // so it is boarded once.
    if (const auto vehicle = std::exchange(CurrentVehicle, nullptr)) vehicle->RideOnly();
  } else if (was(PlayableType::BossDeerStand)) {
    BGMManager::PlayBGM_BossDeer2(false);
  } else if (was(PlayableType::BossDeerEnd)) {
    SceneChanger::Load(SceneName::CityFutureBossDeer2);
  } else if (was(PlayableType::SpaceEnd)) {
    SceneChanger::Load(SceneName::Hospital);
  }
}

}  // namespace vandrel
