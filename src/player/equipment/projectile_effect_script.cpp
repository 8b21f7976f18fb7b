/*
 * Runs a shot's effects from muzzle to burst. OnStart makes the flying copy and the flash, and the
 * shot then ends through destroyShot, reached either from UpdateMe when the lifetime is over or
 * from ImpactSoon after the first contact that counts. Particles that must outlive the shot are
 * detached before its object is destroyed.
 */
#include "player/equipment/projectile_effect_script.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace vandrel {
namespace {

constexpr float kMuzzleSeconds = 1.5f;
constexpr float kTrailSeconds = 3;
constexpr float kImpactSeconds = 5;
constexpr float kLooseTrailSeconds = 2;

}  // namespace

void ProjectileEffectScript::OnStart() {
  generatedTime = Time::Now();
  if (projectileParticle) {
    projectileCopy = projectileParticle.Instantiate({object.Position(), object.Rotation(), object});
  }
  if (muzzleParticle) muzzleParticle.Instantiate({object.Position(), object.Rotation()}).DestroyAfter(kMuzzleSeconds);
}

void ProjectileEffectScript::UpdateMe() {
  if (Time::Now() - generatedTime > lifeTime) destroyShot();
}

void ProjectileEffectScript::OnCollisionEnter(const Collision& collision) {
  if (hasCollided || ignoreLayer.Has(collision.other.object.Layer())) return;
  // Set before the wait, so that further contacts cannot start a second countdown.
  hasCollided = true;
  Run(ImpactSoon());
}

Routine ProjectileEffectScript::ImpactSoon() {
  co_await Seconds(impactWaitTime);
  destroyShot();
}

void ProjectileEffectScript::destroyShot() {
  // The lifetime may run out while ImpactSoon is still waiting, so a second call must not burst
  // again.
  if (object.IsDestroyed()) return;
  if (impactParticle) {
    impactCopy = impactParticle.Instantiate({object.Position(), Quat()});
    impactCopy->DestroyAfter(kImpactSeconds);
  }
  if (projectileCopy) {
    // The trails are looked up by a path through the copy, so this has to come before the copy
    // leaves the shot.
    for (const std::string& trail : trailParticles) {
      if (const Ref<Object> found = object.FindChild(projectileCopy->Name() + "/" + trail)) {
        found->SetParent(nullptr);
        found->DestroyAfter(kTrailSeconds);
      }
    }
    projectileCopy->SetParent(nullptr);
    projectileCopy->DestroyAfter(kTrailSeconds);
  }
  // The first trail stays with the shot; the others are let go to fade.
  bool first = true;
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) {
    if (system->object.Name().find("Trail") == std::string::npos) continue;
    // With three matching systems, the first is destroyed along with the shot and the other two
    // last 2 s longer.
    if (std::exchange(first, false)) continue;
    system->object.SetParent(nullptr);
    system->object.DestroyAfter(kLooseTrailSeconds);
  }
  object.Destroy();
}

}  // namespace vandrel
