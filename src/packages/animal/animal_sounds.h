#pragma once

#include "engine/audio/audio_source.h"
#include "packages/animal/animal_controller.h"

namespace vandrel {

/// Sounds the steps of the animal on its object, at each animation event "Footstep", and its landings.
class Footsteps : public Component {
 public:
  bool active = true;
  /// One is picked for each step.
  std::vector<AudioClipPtr> sounds;
  float volume = 0.4f;
  /// With the place, for dust and prints.
  Event<Vec3> stepped;

  void OnWake() override;
  void OnMessage(std::string_view method, std::string_view argument) override;

 private:
  void Step(float loudness);

  Ref<AnimalController> animal;
  Ref<AudioSource> source;
};

/// Plays a sound from the animator's object as its state is entered.
class StateSound : public StateHook {
 public:
  explicit StateSound(AudioClipPtr sound, float volume = 1) : sound(std::move(sound)), volume(volume) {}
  void OnStateEnter(Animator& animator) const override;

 private:
  AudioClipPtr sound;
  float volume;
};

}  // namespace vandrel
