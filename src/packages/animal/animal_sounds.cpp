/*
 * Plays the steps and landings of an animal, and single sounds for animator states. Footstep
 * messages and the controller's landings both end in `Step`, which first tells its listeners the
 * place and then plays a random clip.
 */
#include "packages/animal/animal_sounds.h"

#include "engine/core/random.h"
#include "packages/animal/animal_hooks.h"

namespace vandrel {
namespace {

constexpr float kSlowestHeard = 0.4f;
constexpr float kSoftestStep = 0.45f;
constexpr float kPitchSpread = 0.1f;

AudioSource& AddSource(Object& object) {
  auto& source = object.Add<AudioSource>();
  source.spatialBlend = 1;
  source.dopplerLevel = 0;
  return source;
}

}  // namespace

void Footsteps::OnWake() {
  if (!AnimalHooks::Current().footstepsAllowed()) active = false;
  animal = object.Get<AnimalController>();
  if (animal) animal->landed.Add(*this, [this](float) { Step(1); });
}

void Footsteps::OnMessage(std::string_view method, std::string_view) {
  if (method != "Footstep") return;
  // Without a controller there is no speed to judge by, so the step sounds at full loudness.
  if (!animal) return Step(1);
  if (animal->IsInAir() || animal->Speed() < kSlowestHeard) return;
  // At half of `runSpeed` this is 0.45 + 0.55 * 0.5 = 0.725.
  Step(Lerp(kSoftestStep, 1, animal->Speed() / animal->runSpeed));
}

void Footsteps::Step(float loudness) {
  if (!active) return;
  stepped(object.Position());
  // The event has gone out by now, so dust and prints work even without clips.
  if (sounds.empty()) return;
  if (!source) {
    source = AddSource(object);
    AnimalHooks::Current().routeSound(*source);
  }
  source->pitch = 1 + Random().Range(-kPitchSpread, kPitchSpread);
  source->PlayOneShot(Random().Pick(sounds), volume * loudness);
}

void StateSound::OnStateEnter(Animator& animator) const {
  const Ref<AudioSource> found = animator.object.Get<AudioSource>();
  AudioSource& source = found ? *found : AddSource(animator.object);
  AnimalHooks::Current().routeSound(source);
  source.PlayOneShot(sound, volume);
}

}  // namespace vandrel
