#pragma once

#include "combat/enemy_attack.h"
#include "framework/data/effect_data_scriptable.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class EnemyController;
class LaserSight;
class ParticleSystem;

/// What both kinds of enemy gun share: barrels that fire in turn, each with its flash and its shells.
class EnemyBarrels {
 public:
  GunType gunType = GunType::Other;
  int attackIndex = 0;
  /// One muzzle and one ejector for each barrel.
  Refs<Object> FireFXParent;
  Refs<Object> ShellFXParent;
  Ref<EnemyController> enemyController;
  EnemyAttack enemyAttack;

 protected:
  void SetUpEffects();
  void LoadAttack();
  /// A `speed` of 0 keeps the projectile's own.
  void Shoot(Vec3 from, Vec3 to, float speed);

  Effect_Gun effect_Gun;

 private:
  Refs<ParticleSystem> FireFXList;
  Refs<ParticleSystem> ShellFXList;
  size_t currentGunIndex = 0;
};

/// Fires whenever its laser sight is on the player. Without an `enemyController` it takes the one on its object, and
/// that enemy's attack.
class EnemyGun : public UpdateFromEx, public EnemyBarrels {
 public:
  Ref<LaserSight> laserSight;

  void OnWake() override { SetUpEffects(); }
  void UpdateMe() override;

 private:
  float lastFiredTime = 0;
};

/// Fires at the player when told to.
class EnemyGunWithoutHit : public Component, public EnemyBarrels {
 public:
  /// Where bullets start.
  Ref<Object> bullet_s;
  bool isRapid = false;
  float rapidFireInterval = 0.1f;
  int rapidCount = 3;

  void Fire();
  void OnStart() override;

 private:
  Routine FireBurst();
  void ShootAtPlayer();
};

}  // namespace vandrel
