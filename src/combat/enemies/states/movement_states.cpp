/*
 * Graph behaviours that supply the player as a target or choose the next state. Most do their work
 * once, on start or on entry. AgentGetDamage stays active instead: it listens for hits between
 * entry and exit, and leaves through one link on enough hits or the other on a timeout.
 */
#include "combat/enemies/states/movement_states.h"

#include "combat/boss_hp_manager.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"

namespace vandrel {

void OutputVandrelTransform::OnStateBegin() {
  const Ref<Object> player = PlayerTarget();
  if (!player) Log("ターゲットないよ");
  // Without a player the behaviour's own object goes out, so readers of the slot still get an
  // object.
  output.Set(player ? player : Ref(object));
}

void AgentAngularSpeed::OnStateBegin() {
  if (!Agent() || !Agent()->agent) return;
  Agent()->agent->turnRate = speed;
  Agent()->agent->baseOffset = baseOffset;
}

void AgentLookAtDeer::OnStart() {
  if (const auto player = PlayerTarget()) target.Set(player);
}

void DeerDistanceTransition::OnStart() {
  if (const auto player = PlayerTarget()) target.Set(player);
}

void AgentFriendTransition::OnStateBegin() {
  const auto agent = Agent().As<EnemyAgentController>();
  // A missing agent, or one of another class, takes the enemy link.
  Transition(agent && agent->IsFriend() ? _State_Friend : _State_Enemy);
}

void AgentModeChange::OnStateBegin() {
  if (const auto agent = Agent().As<EnemyAgentController>()) agent->SetAgentMode(newMode);
}

void AgentModeTransition::OnStateBegin() {
  const auto agent = Agent().As<EnemyAgentController>();
  if (!agent) return;
  // The mode's number is the index here, so the order must match AgentMode. A value of 6 or more
  // makes no transition.
  const std::array links{&_State_Idle, &_State_Escape, &_State_Attack, &_State_Follow, &_State_Greet, &_State_Dance};
  if (const auto mode = static_cast<size_t>(agent->AgentMode()); mode < links.size()) Transition(*links[mode]);
}

void OrderTransition::OnStateBegin() {
  if (States.empty()) return;
  Transition(States.at(currentIndex));
  // With three links the visits take 0, 1, 2, then 0 again.
  if (++currentIndex >= std::ssize(States)) currentIndex = 0;
}

void AgentGetDamage::OnStateBegin() {
  if (enemyController) enemyController->Attacked.Add(*this, &AgentGetDamage::Attacked);
  lastAttackedTime = Time::Now();
}

void AgentGetDamage::OnStateUpdate() {
  if (Time::Now() - lastAttackedTime >= duration) Transition(_NotAttackedState);
}

void AgentGetDamage::OnStateEnd() {
  // Unsubscribing on exit keeps hits outside the visit from being counted.
  if (enemyController) enemyController->Attacked.Remove(*this);
}

void AgentGetDamage::Attacked() {
  // With attackedMoveCount at 3, hits one and two stay here and the third leaves.
  if (++attackedCount >= attackedMoveCount) {
    lastAttackedTime = Time::Now();
    Transition(_AttackedState);
  } else if (isBoss) {
    Run(HideBossBarSoon());
  }
}

Routine AgentGetDamage::HideBossBarSoon() {
  constexpr float kShownSeconds = 2;
  co_await Seconds(kShownSeconds);
  BossHPManager::HideHealthBar();
}

}  // namespace vandrel
