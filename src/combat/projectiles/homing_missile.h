#pragma once

#include "combat/hit_data.h"
#include "combat/projectiles/projectile_data.h"
#include "engine/particles/particle_system.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Steers the particles of the system on its object, in world space, at a collider. The first hit of any of them ends
/// the homing of all until the next `Fire`.
class HomingMissile : public UpdateFromEx {
 public:
  Ref<Collider> target;
  /// How hard they are pulled.
  float speed = 10;
  float maxSpeed = 50;
  /// The longer, the wider they turn.
  float homingDelay = 1;
  ProjectileData projectileData;
  HitData hitData;

  /// Launches one.
  void Fire(Ref<Collider> newTarget);
  void UpdateMe() override;

 private:
  void OnWake() override;
  void Steer(Particle& missile, Vec3 goal) const;
  void Strike(const Particle& missile);

  Ref<ParticleSystem> m_System;
};

}  // namespace vandrel
