#pragma once

#include "engine/animation/state_hook.h"
#include "framework/ui/sound_manager.h"

namespace vandrel {

/// Plays a sound number when an animator enters its state: `moves.Action("Roll", roll).Hook<SEBehavior>(number)`.
class SEBehavior : public StateHook {
 public:
  explicit SEBehavior(int index) : index(index) {}

  int index;

  void OnStateEnter(Animator&) const override { SoundManager::PlaySound(index); }
};

}  // namespace vandrel
