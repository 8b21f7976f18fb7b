#pragma once

#include "combat/agent_mode.h"
#include "combat/enemy_type.h"
#include "engine/core/event.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class AgentController;
class Animator;
class BehaviourGraph;
class CharacterDistanceChecker;
class EnemyAgentController;
class Puppet;
struct Enemy;

/// An enemy or a civilian: its hit points, its tumbles and its death. Damage reaches it through an `EnemyHitBox`.
class EnemyController : public UpdateFromEx {
 public:
  explicit EnemyController(vandrel::UpdateOrder list = UpdateOrder::Static) : UpdateFromEx(list) {}

  /// Hits change nothing and show a 0.
  bool isInvincible = false;
  float HP = 100;
  /// Divides every hit. Taken from the enemy table as it starts.
  float Durability = 1;
  EnemyType enemyType = EnemyType::Other;
  bool isTumbleEnabled = true;
  /// It has the boss bar instead of a floating one, and gives no thrill.
  bool isBoss = false;
  /// Without one, death leaves the table's `DeadRagdoll` in its place.
  Ref<Puppet> puppet;
  /// What goes when a dead body takes its place; its own object unless set.
  Ref<Object> destroyObject;
  /// Gets the trigger "Hit" and the flag "Push".
  Ref<Animator> animator;
  /// Where the floating bar and the dead body go; its own object unless set.
  Ref<Object> HPBarAndRagdollPosition;
  /// Sent to "Attacked" by a hit and to "AgentTransition" by a change of mode, if it has those states.
  Ref<BehaviourGraph> graph;
  /// The player holds it.
  bool Grabbed = false;
  /// From a tumble to getting up; at 0 it stays down.
  float waitToRevive = 0;
  /// From a tumble to the push that throws it.
  float waitToBlowOff = 0.01f;

  /// Every hit that is not absorbed by invincibility.
  Event<> Attacked;
  /// Its body has gone limp (true) or is standing up again (false).
  Event<bool> LimpChanged;
  Event<> Died;

  /// Its row of the enemy table.
  const Enemy& enemy() const;

  virtual void GetDamage(float damage);
  /// Refuses a hit that comes less than `damageInterval` after the last one that had an interval.
  bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
  /// What a hit counts for: the future deer fears some weapons more than others.
  float CheckDamage(float damage) const;
  /// It is the future deer, outside the space battle.
  bool CheckFutureDeer() const;
  void Voice_Damaged() const;

  /// Only the first call counts.
  void Die(bool thrillUp);
  void BossDeerCheck() const;
  void BossDeerDie() const;
  void DieAchievementsCheck() const;
  /// A cow that dies while the player rides the dragon is cooked; answers whether this one was.
  bool DragonCheck();
  void SpawnRagdoll();
  /// Stops the traffic vehicle that it is.
  void CarCheck() const;
  void DestroyThis();
  bool IsDLCAnimal() const;

  /// Goes limp, is thrown that way and, if it lives, gets up later.
  void Tumble(Vec3 direction);
  /// Away from the player.
  void Tumble();
  /// Throws it that way and at least 45 degrees upward.
  void BlowOff(Vec3 direction);
  void GetUp();
  void BeRagdoll();
  /// Stands up once there is ground to walk on near its body.
  Routine BeNotRagdoll();

  void GrabbedStart();
  void GrabbedFinish();

  void ModeChange(AgentMode agentMode);
  /// It is one of those who push a wheel round, and hangs under it.
  bool IsPushing() const { return _IsPushing; }
  void SetIsPushing(bool value);
  void FinishPushing();

  Ref<vandrel::AgentController> AgentController();
  Ref<vandrel::EnemyAgentController> EnemyAgentController();

  void OnWake() override;
  void OnStart() override;

 private:
  void ShowHealth(float damage) const;
  void ReactToHit(float damage);
  void ReportDeath(bool thrillUp) const;
  void StandUp();

  bool _IsPushing = false;
  bool isDead = false;
  float lastDamagedTime = 0;
  Ref<CharacterDistanceChecker> characterDistanceChecker;
  Ref<vandrel::AgentController> _AgentController;
};

}  // namespace vandrel
