/*
 * Passes trigger contacts to DamageManager under two rules. VHitCollider remembers its targets and
 * skips repeats until Enable clears the list. VHitColliderSpecial keeps only the collider it is
 * hitting, and lets DamageFromDeer's answer decide whether a contact counts.
 */
#include "player/v_hit_collider.h"

#include "combat/bosses/boss_deer_hit_checker.h"
#include "combat/damage_manager.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/object_has_health_bar.h"
#include "engine/physics/collider.h"
#include "framework/data/data_asset_manager.h"

namespace vandrel {

void VHitCollider::Enable() {
  HitCollider::Enable();
  AttackedObjects.clear();
  GiveOwnBody(object);
}

bool VHitCollider::AttacedAlready(Collider& other) {
  Object& target = other.object;
  if (target.HasTag("BossDeerHitChecker")) {
    if (const auto checker = target.Get<BossDeerHitChecker>()) checker->OnHit();
    // The target is not noted, so the checker hears of each contact and the damage call goes ahead
    // every time.
    return false;
  }
  if (!target.Get<ObjectHasHealthBar>() && !target.Get<EnemyHitBox>()) return false;
  if (std::ranges::count(AttackedObjects, Ref(target)) > 0) return true;
  AttackedObjects.push_back(target);
  return false;
}

void VHitCollider::OnTriggerEnter(Collider& other) {
  if (!AttacedAlready(other)) DamageManager::DamageFromDeer(other, vAttackType, kZero);
}

// A collider switched off while it was being hit no longer counts.
bool VHitColliderSpecial::IsHitting() const { return hittingCollider && hittingCollider->Enabled(); }

void VHitColliderSpecial::OnStart() {
  GiveOwnBody(object);
  // Read once, so vAttackType must be set before this runs.
  hasInterval = DataAssetManager::DeerAttackData().AttackList[vAttackType].DamageInterval > 0;
}

void VHitColliderSpecial::OnTriggerEnter(Collider& other) {
  if (!IsActive || !DamageManager::DamageFromDeer(other, vAttackType, other.ClosestPointOnBounds(object.Position())))
    return;
  // The repeats from OnTriggerStay do not raise this again while hittingCollider is set.
  if (!hittingCollider) OnHit();
  hittingCollider = other;
}

void VHitColliderSpecial::OnTriggerStay(Collider& other) {
  if (hasInterval) OnTriggerEnter(other);
}

}  // namespace vandrel
