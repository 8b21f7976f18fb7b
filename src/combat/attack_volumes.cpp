/*
 * Turns trigger contacts into damage or an effect, placed at the point of the other collider's
 * bounds nearest to the trigger.
 */
#include "combat/attack_volumes.h"

#include "combat/damage_manager.h"
#include "combat/hit_collider.h"
#include "framework/data/data_asset_manager.h"

namespace vandrel {

void DragonFire::OnStart() {
  GiveOwnBody(object);
  // Read once, so a later change of `vAttackType` does not update it.
  hasInterval = DataAssetManager::DeerAttackData().AttackList[vAttackType].DamageInterval > 0;
}

void DragonFire::OnTriggerStay(Collider& other) {
  if (hasInterval) Burn(other);
}

void DragonFire::Burn(Collider& other) {
  // Checked at each contact, so burning can be switched while something is inside.
  if (IsActive) DamageManager::DamageFromDeer(other, vAttackType, other.ClosestPointOnBounds(object.Position()));
}

void TouchAndEffect::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(targetTag)) effectObj.Instantiate({other.ClosestPointOnBounds(object.Position()), Quat()});
}

}  // namespace vandrel
