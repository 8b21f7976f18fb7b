#pragma once

#include "combat/hit_data.h"
#include "combat/projectiles/projectile_data.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A bullet: it flies straight, along its object's up axis, until it hits something or its time is up.
class Projectile : public UpdateFromEx, public IProjectile {
 public:
  ProjectileData projectileData;
  HitData hitData;

  void Initialize(const ProjectileData& data) override;
  virtual void InitializeSpecific() {}
  /// Back to its pool.
  virtual void Destroy();
  void UpdateMe() override;

 private:
  /// Answers whether the bullet is spent.
  bool StrikeWithin(float distance);
};

class DefaultBullet : public Projectile {};
class RabbitGun : public Projectile {};
class GoldenGun : public Projectile {};

/// Flies, hangs in the air, and flies on.
class P01 : public Projectile {
 public:
  float stopTime = 0.1f;
  float waitTime = 1;

  void Initialize(const ProjectileData& data) override;
  void UpdateMe() override;

 private:
  float firedTime = 0;
};

}  // namespace vandrel
