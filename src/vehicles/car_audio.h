#pragma once

#include "engine/audio/audio_source.h"
#include "framework/update_from_ex.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel {

/// An engine's sound: four loops, low and high, pulling and coasting, mixed by `Revs` and `Accel`.
class EngineAudio : public UpdateFromEx {
 public:
  /// `Simple` plays the high pulling loop alone.
  enum class EngineAudioOptions { Simple = 0, FourChannel = 1 };

  float Revs = 0;
  float Accel = 0;
  /// Multiplies the revs.
  float test = 1;
  EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
  AudioClipPtr lowAccelClip, lowDecelClip, highAccelClip, highDecelClip;
  AudioClipPtr hitClip;
  float pitchMultiplier = 1;
  float lowPitchMin = 1, lowPitchMax = 6;
  /// Of the high loops against the low ones.
  float highPitchMultiplier = 0.25f;
  float maxRolloffDistance = 500;
  float dopplerLevel = 1;
  bool useDoppler = true;
  Ref<AudioSource> m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel, m_Hit;

  static float ULerp(float from, float to, float value) { return (1 - value) * from + value * to; }

  virtual void StartSound();
  /// Destroys every audio source on its object.
  void StopSound();

 protected:
  void Mix();

 private:
  void OnStart() override { StartSound(); }
  AudioSource& AddSource(AudioClipPtr clip);
  AudioSource& AddLoop(AudioClipPtr clip);

  bool m_StartedSound = false;
};

/// The engine of the car on its object, with the era's clips, and its crashes.
class CarAudio2 : public EngineAudio {
 public:
  /// Keeps its petrol engine in the future.
  static constexpr char kTimelessTag[] = "AKIRA";

  void StartSound() override;
  void UpdateMe() override;

 private:
  void OnCollisionEnter(const Collision& collision) override;

  Ref<Dashel::SolidController> solidController;
};

/// The engine of any body, with clips of its own.
class CarAudioBySpeed : public EngineAudio {
 public:
  float fullVelocity = 30;
  Ref<RigidBody> rig;

  void UpdateMe() override;
};

}  // namespace vandrel
