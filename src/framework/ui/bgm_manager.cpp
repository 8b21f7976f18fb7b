/*
 * Chooses the music and plays it on one audio source, which the static operations reach through
 * the singleton. Requests for a track or a disaster level end in `PlayBGM(clip, time)`, which
 * restores the volume and raises `BGMChanged`; `PlayBGM_BossDeer2` and `PlayBGM_BossDeer_Skip`
 * write to the source directly and raise nothing. `BGM_Normal` is the shared state: the jukebox
 * and the sea battle replace it, and stopping them resets it before the source is switched. Volume
 * changes over time run as one routine, `fade`, which is stopped before another begins.
 */
#include "framework/ui/bgm_manager.h"

#include "combat/boss_hp_manager.h"
#include "framework/data/data_asset_manager.h"
#include "framework/scene_name.h"
#include "framework/ui/sound_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr float kBossDeerFightStart = 23;
constexpr float kFadeOutSeconds = 3;

/// By path, so that asking loads no track.
bool Is(const AudioClipPtr& clip, const ResourceRef<AudioClip>& track) { return clip && clip->Name() == track.Path(); }

// Either sea track counts, so the checks hold whether one battle or both are on.
bool IsSeaTrack(const AudioClipPtr& clip) {
  return Is(clip, BGMManager::BGM().BGM_DLC) || Is(clip, BGMManager::BGM().BGM_DLC_2);
}

bool IsFuture() { return EraManager::CurrentEra() == EraType::Future; }

}  // namespace

Ref<AudioSource> BGMManager::BGMAudioSource() { return Instance() ? &Instance()->Source() : nullptr; }

const BGM& BGMManager::BGM() { return DataAssetManager::EffectData().BGM; }

// Found on first use. The volume is saved in the same step because fades reach the source through
// here: saved any later, a faded level could pass for the original.
AudioSource& BGMManager::Source() {
  if (!_audioSource) {
    _audioSource = object.Get<AudioSource>();
    audioVolumeOriginal = _audioSource->volume;
  }
  return *_audioSource;
}

void BGMManager::InitBGM_Normal() {
  if (Instance()) Instance()->_InitBGM_Normal();
}

void BGMManager::_InitBGM_Normal() { BGM_Normal = IsFuture() ? BGM().BGM_Future : BGM().BGM_E; }

// A request for the clip already playing changes nothing: it neither rewinds, nor seeks to `time`,
// nor undoes a fade.
void BGMManager::PlayBGM(AudioClipPtr clip, float time) {
  const Ref<AudioSource> source = BGMAudioSource();
  if (!source || (source->clip == clip && source->IsPlaying())) return;
  source->clip = std::move(clip);
  Instance()->ChangeBGMVolume_Original();
  source->SetTime(time);
  source->Play();
  Instance()->BGMChanged();
}

// A pointer to member lets the caller name a track without touching the effect data, which is read
// only once a manager is known to exist.
void BGMManager::PlayTrack(Track track) {
  if (Instance()) PlayBGM(BGM().*track);
}

void BGMManager::PlayBGM(DisasterLevel level) {
  if (!Instance()) return;
  switch (level) {
    case DisasterLevel::E:
      return PlayBGM(Instance()->BGM_Normal);
    case DisasterLevel::D:
      return PlayBGM(IsFuture() ? BGM().BGM_D_Future : BGM().BGM_D);
    case DisasterLevel::C:
      return PlayBGM(IsFuture() ? BGM().BGM_C_Future : BGM().BGM_C);
    case DisasterLevel::B:
      return PlayBGM(IsFuture() ? BGM().BGM_B_Future : BGM().BGM_B);
    case DisasterLevel::A:
      return PlayBGM(BGM().BGM_A);
    // Starts nothing, so the current track goes on.
    case DisasterLevel::S:
      return;
  }
}

void BGMManager::PlayBGM_BossDeer2(bool isCredit) {
  const Ref<AudioSource> source = BGMAudioSource();
  if (!source) return;
  // Read before the clip is replaced, so that a first track at 40 s hands over to the second at 40
  // s.
  const float time = isCredit ? 0 : source->Time();
  source->clip = BGM().BGM_BossDeer_2;
  source->SetTime(time);
  source->Play();
}

// Does not go through `PlayBGM`, which would ignore the jump while this same track is playing.
void BGMManager::PlayBGM_BossDeer_Skip() {
  const Ref<AudioSource> source = BGMAudioSource();
  if (!source) return;
  source->clip = BGM().BGM_BossDeer;
  source->SetTime(kBossDeerFightStart);
  Instance()->ChangeBGMVolume_Original();
  source->Play();
}

void BGMManager::PlayBGM_Credits() {
  if (!Instance()) return;
  Instance()->ChangeBGMVolume_Original();
  const std::string& scene = Scenes::Active().Name();
  if (scene == SceneName::Hospital) PlayBGM_BossDeer2(true);
  if (scene == SceneName::Credits) PlayJuke();
  if (scene == SceneName::CityFutureBossDeer2) PlayBGM(BGM().BGM_Suspence);
}

// Acts only while the `BGM_KOALA` track is on the source, so a track that has since replaced it is
// not cut off.
void BGMManager::PlayBGM_KOALA_DIED() {
  if (!Instance() || !EnemyManager::Instance() || !Is(BGMAudioSource()->clip, BGM().BGM_KOALA)) return;
  BossHPManager::HideHealthBar();
  IsNormalBGM_DLC() ? PlayBGM(Instance()->BGM_Normal) : ReturnToLevelTrack();
}

// Also becomes the normal track, so level E returns to it until `StopJuke`.
void BGMManager::PlayJuke() {
  if (Instance()) PlayBGM(Instance()->BGM_Normal = BGM().BGM_Juke);
}

void BGMManager::StopJuke() {
  const Ref<BGMManager> manager = Instance();
  if (!manager) return;
  // The normal track is reset first, or the next line would ask for the jukebox's track again. The
  // tests are separate because another track may be playing over it, which then goes on.
  if (Is(manager->BGM_Normal, BGM().BGM_Juke)) InitBGM_Normal();
  if (Is(manager->Source().clip, BGM().BGM_Juke)) PlayBGM(manager->BGM_Normal);
}

void BGMManager::PlayDLC(bool isBoth, bool sameTime) {
  const Ref<BGMManager> manager = Instance();
  if (!manager) return;
  manager->BGM_Normal = isBoth ? BGM().BGM_DLC_2 : BGM().BGM_DLC;
  // The position is taken before the clip changes: at 30 s, both flags false starts at 0, either
  // one true at 30.
  PlayBGM(manager->BGM_Normal, isBoth || sameTime ? manager->Source().Time() : 0);
}

void BGMManager::StopDLC() {
  if (!Instance()) return;
  // Must come first, since level E plays whatever `BGM_Normal` holds.
  if (IsNormalBGM_DLC()) InitBGM_Normal();
  if (IsSeaTrack(BGMAudioSource()->clip)) ReturnToLevelTrack();
}

bool BGMManager::IsNormalBGM_DLC() { return Instance() && IsSeaTrack(Instance()->BGM_Normal); }

void BGMManager::ReturnToLevelTrack() {
  if (!EnemyManager::Instance()) return;
  if (EnemyManager::Instance()->EnemyCount <= 0) return PlayBGM(DisasterLevel::E);
  if (const Ref<ThrillManager> thrill = ThrillManager::Instance()) PlayBGM(thrill->CurrentDisasterLV);
}

void BGMManager::StopBGM() {
  if (const Ref<AudioSource> source = BGMAudioSource()) source->Pause();
}

void BGMManager::ResumeBGM() {
  if (const Ref<AudioSource> source = BGMAudioSource()) source->UnPause();
}

void BGMManager::DeleteBGM() {
  if (const Ref<AudioSource> source = BGMAudioSource()) source->Stop();
}

void BGMManager::PlayInDead() {
  if (!Instance()) return;
  // With the clip cleared, the next `PlayBGM` sees a different one and starts even the track that
  // was just playing.
  BGMAudioSource()->clip = nullptr;
  SoundManager::PlaySound(SoundNumber::Death);
}

void BGMManager::ChangeBGMVolume(float volume) {
  IsOriginalVolume() ? ChangeBGMVolume_Original() : FadeTo(volume, fadeTime, Time::Delta);
}

void BGMManager::ChangeBGMVolume_Original() {
  AudioSource& source = Source();
  // A fade left running would overwrite the restored volume on its next step.
  fade.Stop();
  source.volume = audioVolumeOriginal;
}

bool BGMManager::IsOriginalVolume() {
  const AudioClipPtr& clip = Source().clip;
  return clip == BGM_Normal || IsSeaTrack(clip) || Is(clip, BGM().BGM_KOALA) || Is(clip, BGM().BGM_BossDog) ||
         Is(clip, BGM().BGM_BossDeer) || Is(clip, BGM().BGM_BossDeer_2);
}

// Skips the `IsOriginalVolume` test, so it silences the calm and boss tracks too.
void BGMManager::ChangeBGMVolume_Zero() {
  if (Instance()) Instance()->FadeTo(0, kFadeOutSeconds, Time::UnscaledDelta);
}

void BGMManager::FadeTo(float volume, float seconds, float (*elapsed)()) {
  fade.Stop();
  fade = Run(Fade(volume, seconds, elapsed));
}

Routine BGMManager::Fade(float volume, float seconds, float (*elapsed)()) {
  // Starting from the present volume avoids a jump when one fade replaces another. From 0.8 to 0.2
  // over 1 s, the volume is 0.5 at 0.5 s.
  const float from = Source().volume;
  for (float time = 0; time < seconds; time += elapsed()) {
    Source().volume = Lerp(from, volume, time / seconds);
    co_await NextFrame();
  }
  // The loop stops short of the target, and does not run at all for a duration of zero.
  Source().volume = volume;
}

}  // namespace vandrel
