#pragma once

#include "combat/enemy_type.h"
#include "engine/core/template.h"
#include "framework/data/enemy_data_scriptable.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class RigidBody;

/// The tornado at sea. Its head shows a moment after it appears; it sends out penguins and sharks by turns, up to
/// `maxEnemyCount` at a time.
class Tornado : public UpdateFromEx {
 public:
  float interval = 1;
  float headWaitTime = 1;
  float lastSpawnTime = 0;
  Ref<Object> spawnPosition_shark;
  Ref<Object> spawnPosition_penguin;
  Template sharkTemplate;
  Template penguinTemplate;
  /// Tries so far, including those when it was full.
  int currentCount = 0;
  Ref<Object> spawnParent;
  Ref<Object> head;
  int maxEnemyCount = 20;

  void UpdateMe() override;
  /// Bound to its breaking: the battle is won.
  void DieTornade();

 protected:
  void OnEnable() override;

 private:
  void Spawn();
  Routine ShowHead();
};

/// The tornado's lift: while anything but the player's hit box is inside, the player's ragdoll is lifted.
class TornadeUp : public UpdateFromEx {
 public:
  /// Metres a second added upward each step.
  float power = 0;
  Ref<RigidBody> rig;
  bool isStaying = false;

  void FixedUpdateMe() override;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The tornado's throw: it strikes what enters with a shark's attack, and throws the player straight up.
class EnemyHitColliderSpecialTornade : public Component {
 public:
  float power = 1;
  EnemyType enemyType = EnemyType::DLC_Shark;
  int attackIndex = 1;
  EnemyAttack eAttack;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

/// Turns its colliders into triggers after a while, so that they stop blocking and only detect.
class ColliderDisableTimer : public Component {
 public:
  Refs<Collider> Colliders;
  float wait = 0;

 private:
  void OnStart() override;
  Routine TurnToTriggers();
};

}  // namespace vandrel
