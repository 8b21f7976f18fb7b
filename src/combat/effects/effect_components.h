#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class ParticleSystem;

/// Plays a sound at a slightly different pitch each time.
class PitchRandomizer : public Component {
 public:
  float randomPercent = 10;
  /// The one on its object, unless set.
  Ref<AudioSource> audioSource;
  bool playOnAwake = false;

  void Randomize();
  void Play();
  void Play(AudioClipPtr clip);

 private:
  void OnStart() override { playOnAwake ? Play() : Randomize(); }
};

/// Fades out the light on its object.
class LightTimer : public Component {
 public:
  float lifetime = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  float startIntensity = 0;
};

/// Makes effects for the animation event "InstantiateEffect".
class AnimationEventEffects : public Component {
 public:
  struct Entry {
    Template Effect;
    Ref<Object> StartPositionRotation;
    float DestroyAfter = 10;
    /// The effect goes along with that object.
    bool UseLocalPosition = true;
  };

  std::vector<Entry> Effects;

  void InstantiateEffect(int EffectNumber);

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;
};

/// Plays effects that are already in place, for the animation event "PlayEffect".
class AnimationEventEffectsOpt : public Component {
 public:
  struct Entry {
    Ref<ParticleSystem> Effect;
    Ref<PitchRandomizer> Audio;
  };

  std::vector<Entry> Effects;

  void PlayEffect(int EffectNumber);

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;
};

/// Recolours particle systems: once for `applyChanges`, or in every frame.
class particleColorChanger : public UpdateFromEx {
 public:
  struct Entry {
    std::string Name;
    Refs<ParticleSystem> systems;
    Gradient Gradient_custom;
  };

  std::vector<Entry> colorChangeList;
  bool applyChanges = false;
  bool Keep_applyChanges = false;

  void UpdateMe() override;
};

// Marks that an effect template may carry.
class PEDestoryTimed : public Component {};
class Scaler : public Component {};
class destroyMe : public Component {};

}  // namespace vandrel
