#pragma once

#include "combat/agent_mode.h"
#include "packages/graph/agent_states.h"
#include "packages/graph/general_states.h"

namespace vandrel {

// Behaviours that find a target, go for it, and decide what comes next.

class EnemyController;

/// Puts out the player's hit box.
class OutputVandrelTransform : public StateBehaviour {
 public:
  Slot<Ref<Object>> output;

  void OnStateBegin() override;
};

class OutputTargetTransform : public StateBehaviour {
 public:
  Ref<Object> target;
  Slot<Ref<Object>> output;

  void OnStateBegin() override { output.Set(target); }
};

/// Moves straight ahead, whatever is in the way.
class AgentApproach : public StateBehaviour {
 public:
  float speed = 0;

  void OnStateUpdate() override { object.Translate(kForward * speed * Time::Delta()); }
};

class AgentAngularSpeed : public AgentState {
 public:
  /// Degrees a second.
  float speed = 0;
  float baseOffset = -0.2f;

  void OnStateBegin() override;
};

class AgentLookAtDeer : public AgentTurnTo {
 public:
  void OnStart() override;
};

class DeerDistanceTransition : public DistanceTransition {
 public:
  DeerDistanceTransition(float distance, StateLink nearState, StateLink farState = {})
      : DistanceTransition({}, distance, std::move(nearState), std::move(farState)) {}

  void OnStart() override;
};

class AgentFriendTransition : public AgentState {
 public:
  StateLink _State_Friend, _State_Enemy;

  void OnStateBegin() override;
};

class AgentModeChange : public AgentState {
 public:
  explicit AgentModeChange(AgentMode mode) : newMode(mode) {}

  AgentMode newMode;

  void OnStateBegin() override;
};

/// Goes to the link of the agent's mode.
class AgentModeTransition : public AgentState {
 public:
  StateLink _State_Idle, _State_Escape, _State_Attack, _State_Follow, _State_Greet, _State_Dance;

  void OnStateBegin() override;
};

/// Takes its links in turn, one at each visit.
class OrderTransition : public StateBehaviour {
 public:
  std::vector<StateLink> States;
  int currentIndex = 0;

  void OnStateBegin() override;
};

/// Leaves its state when the enemy has been hit often enough, or left alone for long enough.
class AgentGetDamage : public StateBehaviour {
 public:
  StateLink _AttackedState, _NotAttackedState;
  Ref<EnemyController> enemyController;
  float duration = 10;
  /// Hits are counted over all visits, so from this one on every hit moves the graph.
  int attackedMoveCount = 1;
  /// The hits before that show the boss bar only briefly.
  bool isBoss = false;

  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;

 private:
  void Attacked();
  Routine HideBossBarSoon();

  float lastAttackedTime = 0;
  int attackedCount = 0;
};

}  // namespace vandrel
