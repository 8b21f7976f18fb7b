/*
 * Fades the skin to white, which leaves it untinted, if the animator's object has a
 * `BigBossFighter`.
 */
#include "combat/command_battle/big_boss_color_change_state.h"

#include "combat/command_battle/big_boss_fighter.h"
#include "engine/animation/animator.h"

namespace vandrel {

void BigBossColorChangeState::OnStateEnter(Animator& animator) const {
  if (const auto fighter = animator.object.Get<BigBossFighter>()) fighter->SkinColorChange(kWhite);
}

}  // namespace vandrel
