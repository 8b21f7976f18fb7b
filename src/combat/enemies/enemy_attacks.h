#pragma once

#include "combat/enemy_attack.h"
#include "combat/enemy_type.h"
#include "combat/hit_collider.h"
#include "engine/animation/state_hook.h"

namespace vandrel {

/// Names a row of an enemy's attacks, and holds a copy of it from the time its component starts.
struct EnemyAttackSource {
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  EnemyAttack eAttack;

  void LoadAttack();
};

/// A melee volume, which hits each object once for each time it is switched on.
class EnemyHitCollider : public HitCollider, public EnemyAttackSource {
 public:
  void Disable() override;
  void Enable() override;
  void OnStart() override { LoadAttack(); }
  void OnTriggerEnter(Collider& other) override;

 private:
  Refs<Object> AttackedObjects;
};

/// A volume that hurts whatever enters it and, if its attack has an interval, whatever stays.
class EnemyHitColliderSpecial : public UpdateFromEx, public EnemyAttackSource {
 public:
  EnemyHitColliderSpecial() : UpdateFromEx(UpdateOrder::Static) {}

  bool IsActive = true;

  void OnStart() override { LoadAttack(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

/// Makes the colliding particles of its object hurt.
class EnemyAttackParticle : public Component, public EnemyAttackSource {
 public:
  void OnStart() override { LoadAttack(); }
  void OnParticleCollision(Object& other) override;
};

/// Entering the animator state sends the behaviour graph to `StateName`.
class GraphStateChanger : public StateHook {
 public:
  explicit GraphStateChanger(std::string state) : StateName(std::move(state)) {}

  std::string StateName;

  void OnStateEnter(Animator& animator) const override;
};

/// Entering the animator state switches the melee volumes off.
class AttackFinishedState : public StateHook {
  void OnStateEnter(Animator& animator) const override;
};

/// Leaving it does.
class AttackExitState : public StateHook {
  void OnStateExit(Animator& animator) const override;
};

}  // namespace vandrel
