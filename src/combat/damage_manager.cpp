/*
 * Takes a hit from an attack to whatever receives it, and adds the effect, push and shake that go
 * with it. A player's attack gets its numbers from the attack table, is tried first as the growth
 * of a civilian, and only then as damage to a destructible object or an enemy's hit box. An attack
 * on the player goes through the player's hit box, and the reaction and effect wait for its
 * answer. Explosions skip these checks and call the receivers directly. Nothing is remembered here
 * between hits: HP and rate limits belong to the receivers.
 */
#include "combat/damage_manager.h"

#include "combat/effects/effect_manager.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/object_has_health_bar.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/data_asset_manager.h"
#include "packages/puppet/puppet.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "vehicles/vehicle_changer.h"
#include "world/camera_shake.h"
#include "world/gimmicks/head_scale_changer.h"

namespace vandrel {
namespace {

constexpr float kMaxPowerDamage = 1'000'000;

enum BodyPart { kHead, kNeck, kChest };

const DeerAttack& Row(VAttackType type) { return DataAssetManager::DeerAttackData().AttackList[type]; }

bool IsBareBlow(VAttackType type) {
  return type == VAttackType::Foot || type == VAttackType::Human_Tackle || type == VAttackType::PunchRuch ||
         type == VAttackType::PunchFinish;
}

bool IsCivilian(EnemyType type) { return type == EnemyType::CivilMale || type == EnemyType::CivilFemale; }

}  // namespace

bool DamageManager::DamageFromDeer(Collider& other, VAttackType type, Vec3 hitPosition) {
  if (other.IsTrigger()) return false;
  const DeerAttack& attack = Row(type);
  const Vec3 playerPosition = VandrelManager::VPosition();
  if (IsZero(hitPosition)) hitPosition = other.ClosestPointOnBounds(playerPosition);

  // Comes before the damage because a civilian that grows takes none. The hit still counts as
  // accepted and shows its effect, but it brings no throw and no shake.
  if (DLCAttckCheck(type, other)) {
    EffectManager::EffectPlay(attack.effectType, hitPosition);
    return true;
  }
  if (!DamageFromDeer(other.object, attack.Damage, attack.DamageInterval, attack.activateRagdoll)) return false;

  if (attack.activateRagdoll) {
    // The vehicle has to be freed before the push, which acts on its rigid body. The direction is
    // not normalised, so a hit two units from the player throws twice as hard as one at a single
    // unit.
    VehicleActivateRigidbody(other.object);
    BlowOff(other.object, hitPosition - playerPosition);
  }
  EffectManager::EffectPlay(attack.effectType, hitPosition);
  if (const auto player = VandrelManager::Instance()) player->CameraShakeScript->Shake();
  return true;
}

bool DamageManager::DamageFromDeer(Object& target, float damage, float damageInterval, bool activateRagdoll) {
  // Replaces the damage only; the interval still reaches the receiver, so full power does not lift
  // the rate limit.
  if (const auto player = VandrelManager::Instance(); player && player->IsMaxPower) damage = kMaxPowerDamage;
  // While the object has HP its answer is final, even a refusal. One without HP falls through to
  // the hit-box test.
  if (const auto destructible = target.Get<ObjectHasHealthBar>(); destructible && destructible->HP > 0) {
    return destructible->GetDamage(damage, damageInterval);
  }

  const auto hitBox = target.Get<EnemyHitBox>();
  if (!hitBox) return false;
  const auto enemy = hitBox->EnemyControllerScript();
  if (!enemy) {
    Log("ECSない！！ + {}", target.Name());
    return false;
  }
  // The tests run from left to right, so a dead or grabbed enemy refuses the hit before
  // `GetDamage` is called.
  return enemy->HP > 0 && !enemy->Grabbed && hitBox->GetDamage(damage, damageInterval, activateRagdoll);
}

bool DamageManager::DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, Vec3 from) {
  const auto hitBox = collider.object.Get<VHitbox>();
  if (!hitBox || VandrelManager::Instance()->IsNoDamage) return false;
  if (!hitBox->GetDamage(eAttack.Damage, eAttack.DamageInterval, eAttack.activateRagdoll)) return false;
  hitBox->GetDamageReaction(collider, from);
  EffectManager::EffectPlay(eAttack.effectType, collider.ClosestPointOnBounds(from));
  return true;
}

void DamageManager::BlowOff(RigidBody& rig, Vec3 dir, float force) {
  // `VelocityChange` leaves mass out: a `dir` of length 2 with a `force` of 3 adds a speed of 6 to
  // a light body and a heavy one alike.
  rig.AddForce(dir * force, ForceMode::VelocityChange);
  rig.AddTorque(kOne * force, ForceMode::VelocityChange);
}

void DamageManager::BlowOff(Object& target, Vec3 direction) {
  if (const auto body = target.Get<RigidBody>()) BlowOff(*body, direction, DataAssetManager::Constant().FORCE_SMALL);
}

void DamageManager::BlowOff(const HitData& aHitData, float force) {
  if (!aHitData.hitObject) return;
  if (const auto body = aHitData.hitObject->Get<RigidBody>()) BlowOff(*body, -aHitData.direction, force);
}

void DamageManager::BlowOff(Vec3 dir, float force) {
  // What a push on the pelvis comes to once the limbs have taken their share, without tearing at the joints.
  constexpr float kPelvisShare = 0.2f;
  const VandrelManager& player = *VandrelManager::Instance();
  // Only the throw is scaled down: with a unit `dir` and a `force` of 10 the puppet is thrown at
  // 2, while the spin below gets the full 10.
  player.VandrelPuppet->Throw(dir * force * kPelvisShare);
  player.VandrelPuppetPelvisRigidbody->AddTorque(kOne * force, ForceMode::VelocityChange);
}

bool DamageManager::HeadChange(Collider& other, int index) {
  const auto hitBox = other.object.Get<EnemyHitBox>();
  const auto enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
  if (!enemy || enemy->Grabbed || !IsCivilian(enemy->enemyType)) return false;
  const auto changer = enemy->object.Get<HeadScaleChanger>();
  if (!changer) return false;

  if (index == kHead) changer->ScalePlus();
  if (index == kNeck) changer->LongPlus_Head();
  if (index == kChest) changer->LongPlus_Chest();
  return true;
}

bool DamageManager::DLCAttckCheck(VAttackType type, Collider& other) {
  if (type == VAttackType::DLC_GoldenGun) return HeadChange(other, kHead);
  // `HeadChange` alters its target, so it stands last and runs only once the skin and the blow
  // both fit. A false answer sends the hit on to the normal damage.
  return VandrelManager::CurrentSkin() == SkinType::Giraffe && IsBareBlow(type) && HeadChange(other, kNeck);
}

void DamageManager::VehicleActivateRigidbody(Object& target) {
  if (const auto vehicle = target.Get<VehicleChanger>()) vehicle->ActivateRigidbody(false);
}

void AreaDamage::DamageFromDeer(VAttackType type, float radius, Vec3 position) {
  const DeerAttack& attack = Row(type);
  EffectManager::EffectPlay(attack.effectType, position);

  Refs<Collider> reached = Physics::OverlapSphere(position, radius, layerMask);
  // Keeps the first sixteen colliders in the order the query returned them, with no sorting by
  // distance.
  reached.resize(std::min(reached.size(), kMostColliders));
  const float damage = attack.Damage;
  for (const Ref<Collider>& collider : reached) {
    if (const auto destructible = collider->object.Get<ObjectHasHealthBar>()) {
      destructible->GetDamage(damage);
    } else if (const auto hitBox = collider->object.Get<EnemyHitBox>()) {
      hitBox->GetDamage(damage, attack.activateRagdoll);
    }
  }
}

}  // namespace vandrel
