/*
 * Small components that vary a sound's pitch, fade a light, start effects and recolour particles.
 * The two animation-event components share one path: the event's name is matched, its text becomes
 * a number, and `Pick` turns that into an entry or null, so a bad number ends in a log line.
 */
#include "combat/effects/effect_components.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"

namespace vandrel {
namespace {

/// Logs a bad number and answers null for it.
template <class Entry>
const Entry* Pick(const std::vector<Entry>& effects, int number) {
  if (number >= 0 && number < std::ssize(effects) && effects[number].Effect) return &effects[number];
  Log("Incorrect effect number or effect is null");
  return nullptr;
}

}  // namespace

void PitchRandomizer::Randomize() {
  // Looked up on first use, so `Play` also works before `OnStart` has run.
  if (!audioSource) audioSource = object.Get<AudioSource>();
  // With the default of 10 the pitch falls between 0.9 and 1.1.
  audioSource->pitch = 1 + Random().Range(-randomPercent, randomPercent) / 100;
}

void PitchRandomizer::Play() {
  Randomize();
  audioSource->Play();
}

void PitchRandomizer::Play(AudioClipPtr clip) {
  Randomize();
  audioSource->PlayOneShot(std::move(clip));
}

void LightTimer::OnStart() {
  constexpr float kFlash = 0.1f;
  startIntensity = object.Get<Light>()->intensity;
  // `OnFrame` divides by the lifetime, so zero or less must not remain.
  if (lifetime <= 0) lifetime = kFlash;
}

void LightTimer::OnFrame() {
  Light& light = *object.Get<Light>();
  // A straight fade that stops at zero: a start of 4 and a lifetime of 2 lose 2 each second.
  light.intensity = Max(light.intensity - startIntensity * Time::Delta() / lifetime, 0);
}

void AnimationEventEffects::InstantiateEffect(int EffectNumber) {
  Log("エフェクト");
  const Entry* entry = Pick(Effects, EffectNumber);
  if (!entry) return;
  const Ref<Object> start = entry->StartPositionRotation;
  entry->Effect.Instantiate({start->Position(), start->Rotation(), entry->UseLocalPosition ? start : nullptr})
      .DestroyAfter(entry->DestroyAfter);
}

void AnimationEventEffects::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "InstantiateEffect") InstantiateEffect(std::stoi(std::string(argument)));
}

void AnimationEventEffectsOpt::PlayEffect(int EffectNumber) {
  const Entry* entry = Pick(Effects, EffectNumber);
  if (!entry) return;
  entry->Effect->Play();
  if (entry->Audio) entry->Audio->Play();
}

void AnimationEventEffectsOpt::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "PlayEffect") PlayEffect(std::stoi(std::string(argument)));
}

void particleColorChanger::UpdateMe() {
  // The exchange stands first so that the request is cleared even while `Keep_applyChanges` is on.
  if (!std::exchange(applyChanges, false) && !Keep_applyChanges) return;
  for (const Entry& entry : colorChangeList) {
    for (const Ref<ParticleSystem>& system : entry.systems) system->colorOverLife = entry.Gradient_custom;
  }
}

}  // namespace vandrel
