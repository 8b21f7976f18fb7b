#pragma once

#include "combat/agent_mode.h"
#include "content/actors/enemies/enemy_rig.h"

namespace vandrel {

/// Makes an enemy a townsperson, who strolls, can be greeted, dances, follows as a friend, and takes to the mode
/// `whenHurt` on being hit. For `Attack` it must have moves, and `Hunt` must not be called.
void AddTownLife(EnemyRig& person, AgentMode whenHurt);

/// A townsperson of that type, who sets off from `position` for `waypoint`.
Object& AddStroller(EnemyType type, Vec3 position, Object& waypoint);

}  // namespace vandrel
