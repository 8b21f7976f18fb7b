#pragma once

#include "combat/hit_data.h"
#include "combat/projectiles/projectile_data.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "player/equipment/gun_type.h"

namespace vandrel {

/// Fires the shots of the player and of enemies.
class ProjectileManager {
 public:
  static constexpr LayerMask hitLayerMask_FromDeer =
      LayerMask::Of(Layer::Default, Layer::EnemyHitCollider, Layer::Vehicle, Layer::Ground);
  static constexpr LayerMask hitLayerMask_FromEnemy =
      LayerMask::Of(Layer::Default, Layer::DeerHitCollider, Layer::Ground);
  static constexpr int projectileLayer = Layer::Default;
  /// What sets a shell off on contact: nothing, so they bounce until their time is up.
  static constexpr LayerMask projectileLayerMask{};

  /// Fills the pools, after `PoolManager::Initialize`.
  static void Initialize();
  static void Reset();
  /// Shots since then.
  static int projectileCounter();

  /// The player's shot.
  static void AddProjectile(VAttackType type, GunType gun, Vec3 from, Vec3 to);
  /// An enemy's. A `speed` of 0 is the usual one.
  static void AddProjectile(const EnemyAttack& attack, GunType gun, Vec3 from, Vec3 to, float speed = 0);
  static void AddProjectile(GunType gun, ProjectileData data, Vec3 from, Vec3 to);

  static HitData RayCastHitToHitData(const RayHit& hit);
  /// Hands the hit to the router. One that hurts nothing still shows its effect.
  static void ProjectileDamage(const ProjectileData& data, const HitData& hit);
};

}  // namespace vandrel
