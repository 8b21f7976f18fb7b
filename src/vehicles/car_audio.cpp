/*
 * Builds an engine's loops and remixes them on each update from two figures, Revs and Accel.
 * StartSound adds the loops at volume 0; the UpdateMe of each subclass works out both figures from
 * speed and calls Mix, which sets pitch and volume. CarAudio2 picks its clips by era before the
 * base class starts them, and also plays the crash sound.
 */
#include "vehicles/car_audio.h"

#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"
#include "world/era_manager.h"

namespace vandrel {

namespace {

// Compared with a squared length, so a crash sounds above an impulse of about 89.
constexpr float kLeastSquaredCrashImpulse = 8000;
/// The high loops take over between these revs.
constexpr float kHighFrom = 0.2f, kHighTo = 0.8f;

float ShareOf(float speed, float full) { return full == 0 ? 0 : speed / full; }

/// Keeps the mix equally loud through a cross-fade.
float Shaped(float fade) { return 1 - (1 - fade) * (1 - fade); }

}  // namespace

AudioSource& EngineAudio::AddSource(AudioClipPtr clip) {
  auto& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.minDistance = 0;
  source.maxDistance = maxRolloffDistance;
  source.rolloff = Rolloff::Linear;
  source.spatialBlend = 1;
  return source;
}

AudioSource& EngineAudio::AddLoop(AudioClipPtr clip) {
  AudioSource& source = AddSource(clip);
  source.volume = 0;
  source.loop = true;
  source.dopplerLevel = 0;
  SoundManager::SetAudioMixer(source);
  // A random starting point keeps engines with the same clip from running in step.
  if (clip) source.SetTime(Random().Range(0, clip->Length()));
  source.Play();
  return source;
}

void EngineAudio::StartSound() {
  m_HighAccel = AddLoop(highAccelClip);
  m_Hit = AddSource(hitClip);
  if (engineSoundStyle == EngineAudioOptions::FourChannel) {
    m_LowAccel = AddLoop(lowAccelClip);
    m_LowDecel = AddLoop(lowDecelClip);
    m_HighDecel = AddLoop(highDecelClip);
  }
  m_StartedSound = true;
}

void EngineAudio::StopSound() {
  for (const auto& source : object.GetAll<AudioSource>()) source->Destroy();
  // Mix checks this, and so stays away from the destroyed sources.
  m_StartedSound = false;
}

void EngineAudio::Mix() {
  if (!m_StartedSound) return;
  const auto set = [this](AudioSource& source, float pitch, float volume) {
    source.pitch = pitch;
    source.volume = volume;
    source.dopplerLevel = useDoppler ? dopplerLevel : 0;
  };
  // With the default range of 1 to 6, Revs of 0.5 give a low pitch of 3.5. Min is for Revs above
  // 1, which CarAudioBySpeed can give: 3 would make 16 and is held at 6.
  const float lowPitch = Min(lowPitchMax, ULerp(lowPitchMin, lowPitchMax, Revs)) * pitchMultiplier;
  const float highPitch = lowPitch * highPitchMultiplier;
  // This style has only the high pulling loop, so Mix must return before it reaches the others.
  if (engineSoundStyle == EngineAudioOptions::Simple) return set(*m_HighAccel, highPitch, 1);

  const float pulling = std::abs(Accel), high = InverseLerp(kHighFrom, kHighTo, Revs);
  // With Revs and Accel both at 0.5 all four fades are 0.75, so each loop plays at about 0.56.
  const float accFade = Shaped(pulling), decFade = Shaped(1 - pulling);
  const float highFade = Shaped(high), lowFade = Shaped(1 - high);
  set(*m_LowAccel, lowPitch, lowFade * accFade);
  set(*m_LowDecel, lowPitch, lowFade * decFade);
  set(*m_HighAccel, highPitch, highFade * accFade);
  set(*m_HighDecel, highPitch, highFade * decFade);
}

void CarAudio2::StartSound() {
  const auto& sounds = DataAssetManager::EffectData();
  const bool future = EraManager::CurrentEra() == EraType::Future && !object.HasTag(kTimelessTag);
  lowAccelClip = future ? sounds.SE_CAR_AccelLow_SF : sounds.SE_CAR_AccelLow;
  highAccelClip = future ? sounds.SE_CAR_AccelHigh_SF : sounds.SE_CAR_AccelHigh;
  lowDecelClip = future ? sounds.SE_CAR_DecelLow_SF : sounds.SE_CAR_DecelLow;
  highDecelClip = future ? sounds.SE_CAR_DecelHigh_SF : sounds.SE_CAR_DecelHigh;
  solidController = object.Get<Dashel::SolidController>();
  EngineAudio::StartSound();
}

void CarAudio2::UpdateMe() {
  if (!solidController) return;
  const float share = ShareOf(solidController->Speed(), solidController->FullThrottleVelocity);
  Accel = Clamp01(share);
  // With lowPitchMax at 6 and test at 1, the revs are full at a sixth of the full speed.
  Revs = Clamp01(share * lowPitchMax * test);
  Mix();
}

void CarAudio2::OnCollisionEnter(const Collision& collision) {
  if (m_Hit && SquaredLength(collision.impulse) > kLeastSquaredCrashImpulse) m_Hit->Play();
}

void CarAudioBySpeed::UpdateMe() {
  Accel = ShareOf(Length(rig->Velocity()), fullVelocity);
  Revs = Accel * lowPitchMax * test;
  Mix();
}

}  // namespace vandrel
