/*
 * Looks up an effect's row in the table, places a copy of its particles and plays its sound; a row
 * may lack either half. The public overloads differ only in the rotation they hand to the shared
 * `Play`.
 */
#include "combat/effects/effect_manager.h"

#include "engine/particles/particle_system.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {
namespace {

constexpr float kEffectSeconds = 10;
constexpr float kPitchSpread = 10;

void Play(EffectType type, const Placement& placement) {
  // At most one child goes per call: with the default of 20, the first is destroyed once there are
  // 21.
  if (const auto manager = EffectManager::Instance(); manager && manager->object.ChildCount() > manager->maxEfxCount) {
    manager->object.Child(0).Destroy();
  }

  const Effect& effect = DataAssetManager::EffectData().EffectList[type];
  if (effect.ParticleObject) {
    Object& copy = effect.ParticleObject.Instantiate(placement);
    if (const auto particles = copy.Get<ParticleSystem>()) particles->Emit(1);
    copy.DestroyAfter(kEffectSeconds);
  }
  if (effect.SoundEffect)
    SoundManager::PlaySound_PitchRandom(effect.SoundEffect.Get(), kPitchSpread, *placement.position);
}

}  // namespace

void EffectManager::EffectPlay(EffectType type, Vec3 point, Quat rotation) { Play(type, {point, rotation}); }

void EffectManager::EffectPlay(EffectType type, Vec3 point, bool useTemplateRotation) {
  // An absent rotation leaves the template's own in force.
  Play(type, {point, useTemplateRotation ? std::nullopt : std::optional(Quat())});
}

}  // namespace vandrel
