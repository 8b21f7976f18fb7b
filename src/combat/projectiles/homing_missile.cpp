/*
 * Steers and strikes with particles that share one target. `Fire` sets the target and emits a
 * particle, and each update turns the particles before testing for a hit. Missiles still in flight
 * follow a new target too.
 */
#include "combat/projectiles/homing_missile.h"

#include "combat/projectiles/particle_homing.h"
#include "combat/projectiles/projectile_manager.h"

namespace vandrel {
namespace {

/// How far ahead of itself a missile hits.
constexpr float kReach = 1;

}  // namespace

void HomingMissile::OnWake() {
  m_System = object.Get<ParticleSystem>();
  projectileData.VAttackType = VAttackType::Rocketpods;
  projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

void HomingMissile::Fire(Ref<Collider> newTarget) {
  target = newTarget;
  m_System->Emit(1);
}

void HomingMissile::UpdateMe() {
  if (!target) return;
  // Read once before the loop, because `Strike` may clear `target` while other particles are still
  // to be steered.
  const Vec3 goal = target->GetBounds().Center();
  for (Particle& missile : m_System->Particles()) {
    Steer(missile, goal);
    Strike(missile);
  }
}

void HomingMissile::Steer(Particle& missile, Vec3 goal) const {
  // At 60 frames a second a delay of 1 gives about 1.67, which `Steer` clamps to a full turn; a
  // delay of 10 gives 0.17.
  const float turn = 100 * Time::Delta() / (homingDelay + 0.0001f);
  missile.velocity =
      ParticleSteering::Steer(missile.position, missile.velocity, goal, object.Position(), speed, maxSpeed, turn);
}

void HomingMissile::Strike(const Particle& missile) {
  const auto hit = Physics::Raycast(missile.position, missile.velocity, kReach, projectileData.HitLayerMask);
  // Ground in the way neither takes damage nor ends the homing.
  if (!hit || hit->collider->object.Layer() == Layer::Ground) return;
  hitData = ProjectileManager::RayCastHitToHitData(*hit);
  ProjectileManager::ProjectileDamage(projectileData, hitData);
  target = nullptr;
}

}  // namespace vandrel
