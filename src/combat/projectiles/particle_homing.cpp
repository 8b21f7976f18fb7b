/*
 * Bends particle velocities toward a goal each frame. `Steer` holds the shared formula and keeps
 * no state; the two components differ in how they choose the goal, in when they run and in whether
 * they test for hits.
 */
#include "combat/projectiles/particle_homing.h"

#include <cstdlib>

#include "combat/projectiles/projectile_manager.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

/// How far ahead of itself a particle hits.
constexpr float kReach = 1;

}  // namespace

Vec3 ParticleSteering::Steer(Vec3 position, Vec3 velocity, Vec3 goal, Vec3 emitter, float speed, float maxSpeed,
                             float turn) {
  // The small addition keeps the division below defined when the emitter sits on the goal.
  const float h = SquaredLength(goal - emitter) + 0.001f;
  const Vec3 toGoal = goal - position;
  // The pull grows as the squared distance to the goal departs from the emitter's, and with how
  // well the particle is aimed. With the goal 10 from the emitter, a particle 5 away and heading
  // straight at it gets about 75 * 2 = 150; one just emitted gets almost 0 and keeps its launch
  // direction.
  const float k =
      h * std::abs((h - SquaredLength(toGoal)) / h) * (Dot(Normalized(velocity), Normalized(toGoal)) + 1.001f);
  const Vec3 wanted = velocity + toGoal * (k * speed * 0.01f);
  return ClampLength(Slerp(velocity, wanted, Clamp01(turn)), maxSpeed);
}

void particleHoming::OnWake() {
  // Without a target the particles home in on their own emitter.
  if (!target) target = object;
  m_System = object.Get<ParticleSystem>();
  projectileData.VAttackType = VAttackType::Rocketpods;
  projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

void particleHoming::UpdateMe() {
  if (!m_System || !target) return;
  const Vec3 goal = target->Position();
  const float turn = 100 * Time::Delta() / (homingDelay + 0.0001f);
  for (Particle& particle : m_System->Particles()) {
    particle.velocity =
        ParticleSteering::Steer(particle.position, particle.velocity, goal, object.Position(), speed, maxSpeed, turn);
    const auto hit =
        Physics::Raycast(particle.position, Normalized(particle.velocity), kReach, projectileData.HitLayerMask);
    if (!hit) continue;
    hitData = ProjectileManager::RayCastHitToHitData(*hit);
    ProjectileManager::ProjectileDamage(projectileData, hitData);
    Log("ヒットした　ミサイル");
  }
}

void particleHomingMultiTarget::OnWake() {
  // An empty first slot resets every slot to this object, including later ones that were set.
  if (target.empty() || !target.front()) {
    for (Ref<Object>& slot : target) slot = object;
  }
  m_System = object.Get<ParticleSystem>();
}

void particleHomingMultiTarget::LateUpdateMe() {
  if (!m_System || target.empty()) return;
  const float turn = Time::Delta() / (0.01f * homingDelay + 0.0001f);
  for (Particle& particle : m_System->Particles()) {
    if (targetSelection == TSOP::random) {
      // The seed is made signed, then widened so that the absolute value of the lowest 32-bit
      // number still fits. Seed 4294967295 becomes -1, then 1, so of three targets it picks index
      // 1, and the same one each frame while the list keeps its size.
      const int64_t seed = static_cast<int32_t>(particle.randomSeed);
      index = static_cast<int>(std::llabs(seed) % static_cast<int64_t>(target.size()));
    } else {
      float nearest = kInfinity;
      for (size_t i = 0; i < target.size(); ++i) {
        const float distance = Distance(target[i]->Position(), particle.position);
        // On a tie the later target wins: distances 5, 3 and 3 give index 2.
        if (distance <= nearest) {
          nearest = distance;
          index = static_cast<int>(i);
        }
      }
    }
    const Vec3 goal = target[index]->Position();
    particle.velocity =
        ParticleSteering::Steer(particle.position, particle.velocity, goal, object.Position(), speed, maxSpeed, turn);
  }
}

}  // namespace vandrel
