#pragma once

#include "combat/enemy_attack.h"
#include "combat/hit_data.h"
#include "framework/layers.h"
#include "player/v_attack_type.h"

namespace vandrel {

class RigidBody;

/// The router through which every hit passes. Each damage entry answers whether the hit was accepted; the rate limits
/// are the receivers' own.
class DamageManager {
 public:
  /// A player's attack, with its throw, effect and camera shake. A zero `hitPosition` stands for the point of `other`
  /// that is nearest to the player.
  static bool DamageFromDeer(Collider& other, VAttackType type, Vec3 hitPosition);
  /// The damage alone. A destructible object has the first claim on it, then an enemy's hit box.
  static bool DamageFromDeer(Object& target, float damage, float damageInterval, bool activateRagdoll);
  /// An attack on the player's hit box by something at `from`.
  static bool DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, Vec3 from);

  /// Adds `dir` times `force` to the velocity, and a spin.
  static void BlowOff(RigidBody& rig, Vec3 dir, float force);
  /// These two do nothing to an object without a rigid body.
  static void BlowOff(Object& target, Vec3 direction);
  static void BlowOff(const HitData& aHitData, float force);
  /// Throws the player's ragdoll.
  static void BlowOff(Vec3 dir, float force);

  /// Grows a civilian's head (0), neck (1) or chest (2). Answers whether `other` was a civilian's.
  static bool HeadChange(Collider& other, int index);
  /// Whether this attack made a civilian grow instead of hurting it.
  static bool DLCAttckCheck(VAttackType type, Collider& other);
  /// Frees a traffic vehicle, so that it can be thrown.
  static void VehicleActivateRigidbody(Object& target);
};

/// Explosions.
class AreaDamage : public Component {
 public:
  static constexpr LayerMask layerMask = LayerMask::Of(Layer::Default, Layer::DeerHitCollider, Layer::EnemyHitCollider);
  static constexpr size_t kMostColliders = 16;

  /// Plays the attack's effect and hurts what is within `radius`, once for each collider and with no rate limit.
  static void DamageFromDeer(VAttackType type, float radius, Vec3 position);
};

}  // namespace vandrel
