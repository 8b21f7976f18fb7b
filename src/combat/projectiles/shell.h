#pragma once

#include "combat/projectiles/projectile_data.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class RigidBody;

/// A shot that is a loose body, thrown toward what the camera looks at.
class ThrownProjectile : public UpdateFromEx, public IProjectile {
 public:
  ProjectileData projectileData;
  /// How far ahead of the camera it aims.
  float maxRange = 35;
  Ref<RigidBody> rigidbody;

  /// Back to its pool, without a blast.
  virtual void Destroy();

 protected:
  enum class Arc {
    /// Fast and straight at the aim point.
    Flat,
    /// Slow, high and spinning.
    Lob,
  };

  void Throw(const ProjectileData& data, Arc arc);
  /// Hurts all around it and goes back to its pool.
  void Blast(VAttackType type);
};

/// Explodes when its time is up.
class Shell : public ThrownProjectile {
 public:
  float lifeTime = 3;

  void Explode() { Blast(VAttackType::Grenade); }
  void UpdateMe() override;
};

class Grenade : public Shell {
 public:
  void Initialize(const ProjectileData& data) override { Throw(data, Arc::Lob); }
};

class GLA01 : public Shell {
 public:
  void Initialize(const ProjectileData& data) override { Throw(data, Arc::Flat); }
};

}  // namespace vandrel
