/*
 * Fires enemy projectiles from one or more barrels. SetUpEffects copies the gun's effects under
 * the barrels and must run before the first Shoot, which plays them and adds a projectile carrying
 * the enemy's attack. One gun is triggered by its laser sight, the other by calls to Fire, as
 * single shots or bursts.
 */
#include "combat/enemies/enemy_gun.h"

#include "combat/enemies/enemy_controller.h"
#include "combat/projectiles/projectile_manager.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"
#include "player/vandrel_manager.h"
#include "world/laser_sight.h"

namespace vandrel {
namespace {

/// Slow enough to dodge.
constexpr float kAimedBulletSpeed = 20;

// The result can be shorter than the list of parents: it is empty without an effect, and a copy
// without a particle system is not added.
Refs<ParticleSystem> CopyUnderEach(const Template& effect, const Refs<Object>& parents) {
  Refs<ParticleSystem> systems;
  if (!effect) return systems;
  for (const Ref<Object>& parent : parents) {
    const Object& copy = effect.Instantiate({parent->Position(), parent->Rotation(), parent});
    if (const auto system = copy.GetInChildren<ParticleSystem>()) systems.push_back(system);
  }
  return systems;
}

}  // namespace

void EnemyBarrels::SetUpEffects() {
  effect_Gun = DataAssetManager::EffectData().EffectGunList[gunType];
  FireFXList = CopyUnderEach(effect_Gun.FireFXPrefab, FireFXParent);
  ShellFXList = CopyUnderEach(effect_Gun.ShellFXPrefab, ShellFXParent);
}

void EnemyBarrels::LoadAttack() { enemyAttack = enemyController->enemy().EnemyAttackList.at(attackIndex); }

void EnemyBarrels::Shoot(Vec3 from, Vec3 to, float speed) {
  if (currentGunIndex < FireFXList.size()) FireFXList[currentGunIndex]->Play();
  if (currentGunIndex < ShellFXList.size()) ShellFXList[currentGunIndex]->Emit(1);
  SoundManager::PlaySound_OneShot(effect_Gun.FireSFX);
  ProjectileManager::AddProjectile(enemyAttack, gunType, from, to, speed);
  // The flashes set the turn: two of them give 0, 1, 0, and with none the index stays at 0.
  if (++currentGunIndex >= FireFXList.size()) currentGunIndex = 0;
}

void EnemyGun::UpdateMe() {
  if (!laserSight->IsHit || Time::Now() - lastFiredTime <= effect_Gun.FireInterval) return;
  lastFiredTime = Time::Now();
  // Done at the first shot, so the attack is loaded just before it is needed.
  if (!enemyController) {
    enemyController = object.Get<EnemyController>();
    LoadAttack();
  }
  Shoot(laserSight->startTransform->Position(), laserSight->hitPointSphere->Position(), 0);
}

void EnemyGunWithoutHit::OnStart() {
  SetUpEffects();
  LoadAttack();
  Log("effect_Gun{} guntype{}", effect_Gun.FireSFX.Path(), EnumName(gunType));
}

void EnemyGunWithoutHit::Fire() {
  if (!isRapid) return ShootAtPlayer();
  Run(FireBurst());
}

// Each shot aims anew at where the player is then. With 3 shots and 0.1 seconds they leave at
// about 0, 0.1 and 0.2.
Routine EnemyGunWithoutHit::FireBurst() {
  for (int shot = 0; shot < rapidCount; ++shot) {
    ShootAtPlayer();
    co_await Seconds(rapidFireInterval);
  }
}

void EnemyGunWithoutHit::ShootAtPlayer() {
  Shoot(bullet_s->Position(), VandrelManager::VPosition(), kAimedBulletSpeed);
}

}  // namespace vandrel
