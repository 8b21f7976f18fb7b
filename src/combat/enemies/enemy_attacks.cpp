/*
 * Turns contact with an enemy's attack into damage: each source copies its table row into eAttack
 * when it starts, then hands that copy and its own position to DamageManager on contact. The
 * animator hooks run beside this, ending the fighter's hit event or moving the behaviour graph as
 * states are entered or left.
 */
#include "combat/enemies/enemy_attacks.h"

#include "combat/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/data/data_asset_manager.h"
#include "packages/graph/behaviour_graph.h"

namespace vandrel {
namespace {

void EndHitEvent(const Animator& animator) {
  if (const auto fighter = animator.object.Get<Fighter>()) fighter->OnHitEventEnd();
}

}  // namespace

void EnemyAttackSource::LoadAttack() {
  eAttack = DataAssetManager::EnemyData().EnemyList[enemyType].EnemyAttackList.at(attackIndex);
}

// The list is emptied on both switches, so a volume enabled twice in a row also starts with nobody
// marked as hit.
void EnemyHitCollider::Disable() {
  AttackedObjects.clear();
  HitCollider::Disable();
}

void EnemyHitCollider::Enable() {
  AttackedObjects.clear();
  HitCollider::Enable();
}

void EnemyHitCollider::OnTriggerEnter(Collider& other) {
  // An object with several colliders enters once for each of them; only the first one counts.
  if (std::ranges::count(AttackedObjects, Ref(other.object))) return;
  AttackedObjects.push_back(other.object);
  DamageManager::DamageFromEnemy(other, eAttack, object.Position());
}

void EnemyHitColliderSpecial::OnTriggerEnter(Collider& other) {
  if (IsActive) DamageManager::DamageFromEnemy(other, eAttack, object.Position());
}

void EnemyHitColliderSpecial::OnTriggerStay(Collider& other) {
  // Without an interval the attack hurts on entry alone, because staying would otherwise hurt at
  // every call.
  if (IsActive && eAttack.DamageInterval > 0) DamageManager::DamageFromEnemy(other, eAttack, object.Position());
}

void EnemyAttackParticle::OnParticleCollision(Object& other) {
  // Whatever lacks the hit box tag only shows the impact effect. A tagged object without a
  // collider gets neither effect nor damage.
  if (!other.HasTag(ConstantScriptable::Tag_VHitBox)) {
    EffectManager::EffectPlay(eAttack.effectType, other.Position());
  } else if (const auto collider = other.Get<Collider>()) {
    DamageManager::DamageFromEnemy(*collider, eAttack, object.Position());
  }
}

void GraphStateChanger::OnStateEnter(Animator& animator) const {
  if (const auto graph = animator.object.Get<BehaviourGraph>()) graph->GoTo(StateName);
}

void AttackFinishedState::OnStateEnter(Animator& animator) const { EndHitEvent(animator); }

void AttackExitState::OnStateExit(Animator& animator) const { EndHitEvent(animator); }

}  // namespace vandrel
