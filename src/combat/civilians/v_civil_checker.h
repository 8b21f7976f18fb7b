#pragma once

#include "combat/agent_mode.h"
#include "combat/raycast_draw.h"
#include "engine/animation/state_hook.h"

namespace vandrel {

class EnemyController;

/// Marks a civilian's greeting zone.
class EnemyCivil : public UpdateFromEx {
 public:
  EnemyCivil() : UpdateFromEx(UpdateOrder::Static) {}

  Ref<EnemyController> EnemyControllerScript();

  void OnStart() override;

 private:
  Ref<EnemyController> _EnemyController;
};

/// Looks ahead of the player for a civilian. The left arrow greets, the right one dances, and the up arrow makes a
/// friend or sends one away; friends join in every greeting and dance.
class VCivilChecker : public RaycastDraw {
 public:
  VCivilChecker() : RaycastDraw(UpdateOrder::Order2) {}

  LayerMask ignoreLayer;
  /// Those who follow the player.
  Refs<EnemyController> Friends;

  /// The civilian ahead, or null.
  Ref<EnemyController> Target() const { return enemyController; }

  void OnStart() override { IgnoreLayer = ignoreLayer; }
  void UpdateMe() override;

 private:
  void ReadGestures();
  void LookAhead();
  void ReadCivilInput();
  void SetFriendsMode(AgentMode mode);

  Ref<EnemyCivil> currentEnemyCivil;
  Ref<EnemyController> enemyController;
};

/// Entering the animator state marks the human form's gesture as finished.
class VHumanBehaviour : public StateHook {
  void OnStateEnter(Animator& animator) const override;
};

}  // namespace vandrel
