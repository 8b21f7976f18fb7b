#pragma once

#include "engine/animation/state_hook.h"

namespace vandrel {

/// Turns a command battle fighter back to its own colours as its state begins.
class BigBossColorChangeState : public StateHook {
 public:
  void OnStateEnter(Animator& animator) const override;
};

}  // namespace vandrel
