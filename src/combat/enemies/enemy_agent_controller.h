#pragma once

#include "combat/agent_mode.h"
#include "engine/animation/state_hook.h"
#include "framework/update_from_ex.h"
#include "packages/graph/agent_controller.h"
#include "packages/ik/head_tracking.h"

namespace vandrel {

class Puppet;

/// The player's hit box, which is what enemies chase and look at; null in a scene without a player.
Ref<Object> PlayerTarget();

/// An enemy's agent, with what it is up to and whose side it is on.
class EnemyAgentController : public AgentController {
 public:
  EnemyAgentController() { speedParameter.clear(); }

  /// Shown while it is a friend.
  Ref<Object> FriendsParts;
  /// Holds the volumes that are live while it is a friend.
  Ref<Object> HitCollider;
  /// Holds its hit boxes, which a friend does without.
  Ref<Object> HitBox;

  bool IsFriend() const { return FriendsParts && FriendsParts->ActiveSelf(); }
  void SetIsFriend(bool value);

  vandrel::AgentMode AgentMode() const { return _AgentMode; }
  /// `Follow` makes it a friend and `Escape` a stranger; the other modes leave that as it is.
  void SetAgentMode(vandrel::AgentMode mode);

 private:
  vandrel::AgentMode _AgentMode = AgentMode::Idle;
};

/// Feeds the animator's "MoveSpeed" with the square of the agent's speed, and keeps a resting puppet with its owner.
class AgentAnimationController : public UpdateFromEx {
 public:
  AgentAnimationController() : UpdateFromEx(UpdateOrder::Order2) {}

  float AnimWalkRatio = 1;
  /// Only for a puppet that stands beside this object; one below it is carried along anyway.
  Ref<Puppet> puppet;

  void OnStart() override;
  void UpdateMe() override;

 private:
  Ref<NavAgent> agent;
  Ref<Animator> animator;
};

/// Holds the agent in place while the animator is in the state.
class AgentStopBehavior : public StateHook {
  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;
};

/// A marker, with nothing to do.
class AgentAnimCheckTransition : public Component {};

/// Turns the head toward the player, unless it is given another target.
class LookAtDeer : public HeadTracking {
 public:
  void OnWake() override;
};

}  // namespace vandrel
