#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "framework/data/constant_scriptable.h"
#include "framework/singleton_behaviour.h"
#include "framework/ui/sound_number.h"

namespace vandrel {

/// Plays the shared sound effects and owns the mixer's volumes. Without a manager, a clip or a valid number, nothing
/// happens. Every effect sounds at its shared source's own pitch and place, whatever the caller passes.
///
///     SoundManager::PlaySound(SoundNumber::Click);
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  /// The volumes in dB at the two ends of a slider.
  static constexpr float Volume_MIN = -20;
  static constexpr float Volume_MAX = 0;

  Ref<AudioMixer> audioMixer = AudioMixer::Current();
  /// The mixer group of sound effects, which is silent during a pause.
  std::string audioMixer_SE = ConstantScriptable::Sound_SE;
  /// The effects' volume in dB, to come back to after a pause.
  float Volume = 1;
  Ref<AudioSource> pool_OneShot;
  Ref<AudioSource> pool_OneShot_Soft;

  static void PlaySound(int number, float pitch = 1, Vec3 position = kZero);
  static void PlaySound_Soft(int number, float pitch = 1, Vec3 position = kZero);
  static void PlaySound_PitchRandom(int number, float randomPercent, Vec3 position = kZero);
  static void PlaySound_PitchRandom_Soft(int number, float randomPercent, Vec3 position = kZero);
  static void PlaySound(AudioClipPtr clip, float pitch = 1, Vec3 position = kZero);
  static void PlaySound_Soft(AudioClipPtr clip, float pitch = 1, Vec3 position = kZero);
  static void PlaySound_PitchRandom(AudioClipPtr clip, float randomPercent, Vec3 position = kZero);
  static void PlaySound_PitchRandom_Soft(AudioClipPtr clip, float randomPercent, Vec3 position = kZero);
  static void PlaySound_OneShot(AudioClipPtr clip);
  static void PlaySound_OneShot_Soft(AudioClipPtr clip);

  /// Sets a mixer group from a slider's value in 0..1; the lowest tenth is silence.
  static void VolumeChange(std::string_view parameter, float value);
  /// Routes `source` to the effects' group.
  static void SetAudioMixer(AudioSource& source);
  /// Silences everything until the next scene has loaded.
  static void SceneLoadStart();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void SceneLoaded(Scene& scene, LoadMode mode);

  float lastTimeScale = 1;
};

/// Lets a widget or an animation event named "Play" sound an effect.
class SoundEvent : public Component {
 public:
  void Play(int number) { SoundManager::PlaySound(number); }

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace vandrel
