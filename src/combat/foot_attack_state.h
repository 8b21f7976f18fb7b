#pragma once

#include "engine/animation/state_hook.h"

namespace vandrel {

/// Sounds one of the deer's kicks as its state is entered, and raises that entry of `VAttack::EffectEventList`.
class FootAttackState : public StateHook {
 public:
  explicit FootAttackState(int effectIndex) : effectIndex(effectIndex) {}

 private:
  void OnStateEnter(Animator& animator) const override;
  int effectIndex;
};

}  // namespace vandrel
