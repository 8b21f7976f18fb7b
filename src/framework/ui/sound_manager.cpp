/*
 * Sounds asked for by number or by clip end up as one-shots on one of two shared sources, the
 * plain or the soft one. The rest deals with loudness: slider values become decibels on the mixer,
 * effects fall silent while the time scale is 0, and the listener is muted from SceneLoadStart
 * until a scene has loaded in single mode.
 */
#include "framework/ui/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "framework/data/data_asset_manager.h"

namespace vandrel {
namespace {

/// A slider set lower than this is off.
constexpr float kQuietestDb = -18;

AudioClipPtr NumberedClip(int number) {
  if (!SoundManager::Instance()) return nullptr;
  const auto& list = DataAssetManager::EffectData().SFXList;
  // A number out of range gives a null clip, which is passed on like any other.
  return number >= 0 && number < std::ssize(list) ? list[number].Get() : nullptr;
}

// A percent of 10 gives a pitch between 0.9 and 1.1.
float RandomPitch(float percent) { return 1 + Random().Range(-percent, percent) / 100; }

}  // namespace

void SoundManager::PlaySound(int number, float pitch, Vec3 position) { PlaySound_OneShot(NumberedClip(number)); }

void SoundManager::PlaySound_Soft(int number, float pitch, Vec3 position) {
  PlaySound_OneShot_Soft(NumberedClip(number));
}

void SoundManager::PlaySound_PitchRandom(int number, float randomPercent, Vec3 position) {
  PlaySound(number, RandomPitch(randomPercent), position);
}

void SoundManager::PlaySound_PitchRandom_Soft(int number, float randomPercent, Vec3 position) {
  PlaySound_Soft(number, RandomPitch(randomPercent), position);
}

void SoundManager::PlaySound(AudioClipPtr clip, float pitch, Vec3 position) { PlaySound_OneShot(std::move(clip)); }

void SoundManager::PlaySound_Soft(AudioClipPtr clip, float pitch, Vec3 position) {
  PlaySound_OneShot_Soft(std::move(clip));
}

void SoundManager::PlaySound_PitchRandom(AudioClipPtr clip, float randomPercent, Vec3 position) {
  PlaySound(std::move(clip), RandomPitch(randomPercent), position);
}

void SoundManager::PlaySound_PitchRandom_Soft(AudioClipPtr clip, float randomPercent, Vec3 position) {
  PlaySound_Soft(std::move(clip), RandomPitch(randomPercent), position);
}

void SoundManager::PlaySound_OneShot(AudioClipPtr clip) {
  if (const Ref<SoundManager> manager = Instance()) manager->pool_OneShot->PlayOneShot(std::move(clip));
}

void SoundManager::PlaySound_OneShot_Soft(AudioClipPtr clip) {
  if (const Ref<SoundManager> manager = Instance()) manager->pool_OneShot_Soft->PlayOneShot(std::move(clip));
}

void SoundManager::VolumeChange(std::string_view parameter, float value) {
  const Ref<SoundManager> manager = Instance();
  if (!manager) return;
  // A value of 0.5 gives -10 dB. A value of 0.05 gives -19 dB, which is below the limit and
  // becomes silence.
  float decibels = Volume_MIN + (Volume_MAX - Volume_MIN) * value;
  if (decibels < kQuietestDb) decibels = AudioMixer::kSilenceDb;
  manager->audioMixer->SetDecibels(parameter, decibels);
  // Only the effects' level is remembered, because theirs is the group that OnFrame silences and
  // later restores.
  if (parameter == ConstantScriptable::Sound_SE) manager->Volume = decibels;
}

void SoundManager::SetAudioMixer(AudioSource& source) {
  if (const Ref<SoundManager> manager = Instance()) source.group = manager->audioMixer_SE;
}

void SoundManager::SceneLoadStart() {
  Log("SceneLoadStart");
  AudioListener::SetVolume(0);
}

void SoundManager::OnEnable() { Scenes::Loaded().Add(*this, &SoundManager::SceneLoaded); }

void SoundManager::OnDisable() { Scenes::Loaded().Remove(*this); }

void SoundManager::OnFrame() {
  // The exchange stores the new scale and returns the old one, so the mixer is set only in a frame
  // where the scale has changed.
  if (std::exchange(lastTimeScale, Time::Scale()) == Time::Scale()) return;
  audioMixer->SetDecibels(ConstantScriptable::Sound_SE, lastTimeScale == 0 ? AudioMixer::kSilenceDb : Volume);
}

void SoundManager::SceneLoaded(Scene& scene, LoadMode mode) {
  Log("SceneLoaded");
  // An additive scene joins the one that is running, so the volume stays and nothing is released.
  if (mode == LoadMode::Additive) return Log("SceneLoaded Additive");
  Log("SceneLoaded Single");
  AudioListener::SetVolume(1);
  Resources::ReleaseUnused();
}

void SoundEvent::OnMessage(std::string_view method, std::string_view argument) {
  // Other method names are ignored. The argument has to start with a number, since `stoi` throws
  // if it does not.
  if (method == "Play") Play(std::stoi(std::string(argument)));
}

}  // namespace vandrel
