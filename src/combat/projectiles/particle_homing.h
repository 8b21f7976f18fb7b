#pragma once

#include "combat/hit_data.h"
#include "combat/projectiles/projectile_data.h"
#include "engine/particles/particle_system.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Steers the particles of the system on its object toward `target`, and hurts what they fly into as the player's
/// rockets do. A particle is not spent by a hit: the target's own damage interval limits it.
class particleHoming : public UpdateFromEx {
 public:
  Ref<Object> target;
  float speed = 10;
  float maxSpeed = 50;
  /// The longer, the wider they turn.
  float homingDelay = 1;
  ProjectileData projectileData;
  HitData hitData;

  void UpdateMe() override;

 private:
  void OnWake() override;

  Ref<ParticleSystem> m_System;
};

/// How each particle picks one of several targets.
enum class TSOP { random = 0, closest = 1 };

/// Steers each particle toward one of several targets, after the frame; these deal no damage.
class particleHomingMultiTarget : public UpdateFromEx {
 public:
  Refs<Object> target;
  float speed = 10;
  float maxSpeed = 50;
  float homingDelay = 1;
  TSOP targetSelection = TSOP::random;
  /// The target chosen for the particle being steered.
  int index = 0;

  void LateUpdateMe() override;

 private:
  void OnWake() override;

  Ref<ParticleSystem> m_System;
};

namespace ParticleSteering {

/// The velocity that the homing gives a particle at `position` moving at `velocity`, when the target is at `goal`, the
/// emitter at `emitter`, and `turn` is the share of the way to turn this frame.
Vec3 Steer(Vec3 position, Vec3 velocity, Vec3 goal, Vec3 emitter, float speed, float maxSpeed, float turn);

}  // namespace ParticleSteering

}  // namespace vandrel
