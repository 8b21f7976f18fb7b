/*
 * Spawns sea enemies on a timer and handles the volumes around the tornado that lift the player,
 * throw the player, or stop blocking after a wait. Enabling the tornado hides its head and starts
 * a delayed routine that shows it and restarts the spawn clock, which the frame update reads. The
 * other components work on their own, driven by trigger events and their start hooks.
 */
#include "world/sea/tornado.h"

#include "combat/damage_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/data_asset_manager.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"

namespace vandrel {

void Tornado::OnEnable() {
  UpdateFromEx::OnEnable();
  if (head) head->SetActive(false);
  Run(ShowHead());
}

Routine Tornado::ShowHead() {
  co_await Seconds(headWaitTime);
  if (head) head->SetActive(true);
  lastSpawnTime = Time::Now();
}

void Tornado::UpdateMe() {
  if (Time::Now() - lastSpawnTime <= interval) return;
  lastSpawnTime = Time::Now();
  Spawn();
}

void Tornado::Spawn() {
  // Counted before the limit check, so a refused try still uses up a turn: try 1 is a penguin, 2 a
  // shark, and if 3 finds the parent full, 4 is a shark again.
  ++currentCount;
  if (spawnParent->ChildCount() >= maxEnemyCount) return;
  const bool penguin = currentCount % 2 == 1;
  const Object& place = penguin ? *spawnPosition_penguin : *spawnPosition_shark;
  (penguin ? penguinTemplate : sharkTemplate).Instantiate({place.Position(), place.Rotation(), spawnParent});
}

void Tornado::DieTornade() {
  if (const Ref<EnemyManager> enemies = EnemyManager::Instance()) enemies->DieTornadeCheck();
}

void TornadeUp::OnStart() {
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) rig = player->VandrelPuppetPelvisRigidbody;
}

void TornadeUp::OnTriggerEnter(Collider& other) {
  if (!other.object.Get<VHitbox>()) isStaying = true;
}

void TornadeUp::OnTriggerExit(Collider& other) {
  if (!other.object.Get<VHitbox>()) isStaying = false;
}

void TornadeUp::FixedUpdateMe() {
  // A velocity change ignores mass and adds up over the steps: a power of 2 gives 6 metres a
  // second after three steps, before gravity.
  if (isStaying && rig) rig->AddForce(kUp * power, ForceMode::VelocityChange);
}

void EnemyHitColliderSpecialTornade::OnStart() {
  eAttack = DataAssetManager::EnemyData().EnemyList[enemyType].EnemyAttackList.at(attackIndex);
}

void EnemyHitColliderSpecialTornade::OnTriggerEnter(Collider& other) {
  if (DamageManager::DamageFromEnemy(other, eAttack, object.Position())) {
    DamageManager::BlowOff(kUp, DataAssetManager::Constant().FORCE_LARGE * power);
  }
}

void ColliderDisableTimer::OnStart() { Run(TurnToTriggers()); }

Routine ColliderDisableTimer::TurnToTriggers() {
  co_await Seconds(wait);
  for (const Ref<Collider>& collider : Colliders) {
    if (collider) collider->SetTrigger(true);
  }
}

}  // namespace vandrel
