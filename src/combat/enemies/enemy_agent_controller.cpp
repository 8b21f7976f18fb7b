/*
 * Finds the player as a target, switches an enemy between friend and foe, and ties its agent to
 * its animator and puppet.
 */
#include "combat/enemies/enemy_agent_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "packages/puppet/puppet.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {

Ref<Object> PlayerTarget() {
  const auto player = VandrelManager::Instance();
  return player && player->VHitboxScript ? &player->VHitboxScript->object : nullptr;
}

void EnemyAgentController::SetIsFriend(bool value) {
  // The active state of `FriendsParts` is also the record that `IsFriend` reads.
  if (FriendsParts) FriendsParts->SetActive(value);
  if (HitBox) HitBox->SetActive(!value);
  if (HitCollider) HitCollider->SetActive(value);
}

void EnemyAgentController::SetAgentMode(vandrel::AgentMode mode) {
  _AgentMode = mode;
  if (mode == AgentMode::Follow || mode == AgentMode::Escape) SetIsFriend(mode == AgentMode::Follow);
}

void AgentAnimationController::OnStart() {
  agent = object.Get<NavAgent>();
  animator = object.Get<Animator>();
}

void AgentAnimationController::UpdateMe() {
  // The speed stays squared: 3 units a second with a ratio of 1 feeds in 9.
  if (agent && animator) animator->SetFloat("MoveSpeed", SquaredLength(agent->Velocity()) * AnimWalkRatio);
  if (!puppet || puppet->Mode() == PuppetMode::Active) return;
  // Copies local values, which match in the world only while both objects share a parent.
  puppet->object.SetLocalPosition(object.LocalPosition());
  puppet->object.SetLocalRotation(object.LocalRotation());
}

void AgentStopBehavior::OnStateEnter(Animator& animator) const {
  if (const auto agent = animator.object.Get<AgentController>()) agent->Stop();
}

// Undoes the stop made on entry, so the agent is held only for the length of the state.
void AgentStopBehavior::OnStateExit(Animator& animator) const {
  if (const auto agent = animator.object.Get<AgentController>()) agent->Resume();
}

void LookAtDeer::OnWake() {
  if (!Target) Target = PlayerTarget();
  // Without a player there is nothing to look at, so the component turns itself off.
  if (!Target) SetEnabled(false);
  HeadTracking::OnWake();
}

}  // namespace vandrel
