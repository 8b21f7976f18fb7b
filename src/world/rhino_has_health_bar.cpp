/*
 * Plays the breaking of a nested rhino and fills the opened shell. Destroy swaps the closed hit
 * box for the shell's colliders, then spawns the next rhino or, in the last generation, the
 * lightsaber. The new rhino gets its generation from the one that held it, and the camera shake
 * and thud follow after a wait.
 */
#include "world/rhino_has_health_bar.h"

#include "combat/health_bar_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/ui/sound_manager.h"
#include "packages/cinematic/camera_impulse.h"
#include "world/steam_achievements.h"

namespace vandrel {

namespace {
constexpr int kOpenSound = 23, kThudSound = 13;
constexpr float kPitchSpread = 0.1f;

void Glow(Renderer& renderer, Color color) {
  // The colour goes on the renderer's own material, so that rhinos of different generations can
  // glow differently.
  Material& material = renderer.OwnMaterial();
  material.EnableKeyword("_EMISSION");
  material.Set("_EmissionColor", color);
}
}  // namespace

void RhinoHasHealthBar::Destroy() {
  MarkBroken(HealthBarManager::kNoNumber);
  if (animator) animator->SetTrigger("Open");
  SoundManager::PlaySound(kOpenSound, 1, object.Position());
  if (hitBoxCollider) hitBoxCollider->SetEnabled(false);
  for (const Ref<Collider>& shell : colliders) {
    if (shell) shell->SetEnabled(true);
  }
  if (heart) heart->SetActive(true);
  Generation < kLastGeneration ? GenerateRhino() : GenerateLightsaber();
  Run(ShakeLater());
}

Routine RhinoHasHealthBar::ShakeLater() {
  co_await Seconds(impulseWait);
  if (impulseSource_Big) impulseSource_Big->GenerateImpulse();
  SoundManager::PlaySound(kThudSound, 1 + Random().Range(-kPitchSpread, kPitchSpread), object.Position());
}

void RhinoHasHealthBar::GenerateRhino() {
  Object& inner = Template::At(kRhinoTotal).Instantiate({.parent = spawnParent.Get()});
  inner.SetLocalPosition(kZero);
  inner.SetLocalRotation(Quat());
  // With its local pose reset, the inner rhino takes its place, heading and size from spawnParent.
  inner.SetLocalScale(kOne);
  if (inner.ChildCount() == 0) return;
  // The component sits on the prefab's first child, not on its root. Generation 0 is never set
  // here, so the outermost rhino keeps its own durability and look.
  if (const auto rhino = inner.Child(0).Get<RhinoHasHealthBar>()) rhino->SetGeneration(Generation + 1);
}

void RhinoHasHealthBar::SetGeneration(int generation) {
  Generation = generation;
  // Generation 1 gets 2 and generation 5 gets 32. Colors needs an entry for each generation up to
  // 5, since at() throws beyond its end.
  Durability = static_cast<float>(1 << generation);
  const Color color = Colors.at(generation);
  if (skin) Glow(*skin, color);
  for (const Ref<Renderer>& part : Skins) {
    if (part) Glow(*part, color);
  }
}

void RhinoHasHealthBar::GenerateLightsaber() {
  Object& sword = lightsaber.Instantiate({.parent = spawnParent.Get()});
  sword.SetLocalPosition({0, 0.3f, 0});
  sword.SetLocalRotation(Euler(0, 180, 0));
  // Undoes the shrinking or growth of the nest: under a parent of world scale 0.5 the local scale
  // is doubled. Only x is read, so the parent's scale should be uniform and not zero.
  sword.SetLocalScale(sword.LocalScale() / spawnParent->Scale().x);
  SteamAchievements::Unlock(ACHVType::Rhinosaber);
}

}  // namespace vandrel
