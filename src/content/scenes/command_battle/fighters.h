#pragma once

#include "combat/command_battle/big_boss_fighter.h"
#include "content/actors/rig/biped.h"

namespace vandrel {

/// A fighter of the command battle on `owner`: an upright deer with its moves, shield, trails and effects. Its bars
/// are set by the caller.
BigBossFighter& AddFighter(Object& owner, bool isPlayer);

/// The deer from the future, for the cut-scenes too.
BipedLook FutureDeerFighterLook();
BipedLook DeerFighterLook();

}  // namespace vandrel
