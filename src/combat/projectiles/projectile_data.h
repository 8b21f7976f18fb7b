#pragma once

#include "combat/enemy_attack.h"
#include "engine/core/component.h"
#include "player/v_attack_type.h"

namespace vandrel {

/// One shot.
struct ProjectileData {
  /// The player's, of `VAttackType`; otherwise an enemy's, of `EAttack`.
  bool IsDeersAttack = true;
  vandrel::VAttackType VAttackType = VAttackType::Other;
  EnemyAttack EAttack;
  LayerMask HitLayerMask;
  /// The pool that its object goes back to.
  std::string templateName = "DefaultBullet";

  /// The muzzle, the point aimed at, and where it is now.
  Vec3 startPosition;
  Vec3 endPosition;
  Vec3 position;
  float speed = 50;
  Vec3 direction;

  float damage = 1;
  /// Fades from `sourceStrength` as its time runs out.
  float strength = 1;
  float sourceStrength = 1;
  /// Seconds left, out of `sourceLifeTime`.
  float lifetime = 3;
  float sourceLifeTime = 3;
  float lifePercentage = 1;

  // Carried for the shooter's own use.
  std::string sound = "None", trail = "None", explosion = "None", areaDamage = "None";
  Ref<Object> target, sender;
};

/// What is added to a pooled object to make it one shot.
class IProjectile {
 public:
  virtual void Initialize(const ProjectileData& data) = 0;

 protected:
  ~IProjectile() = default;
};

}  // namespace vandrel
