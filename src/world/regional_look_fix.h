#pragma once

#include "combat/enemy_type.h"

namespace vandrel {

class Object;

/// Gives police enemies a plain look for an edition that wants no police: caps, light bars and plates hidden, batons of
/// wood, cars in taxi or plain paint. The edition calls it on each such object it makes. A missing part is logged and
/// ends that call; what was done before it stays done.
namespace RegionalLookFix {

/// Names the baton's node, which the models choose.
inline constexpr char kBaton[] = "Baton";

/// For a live enemy. Nothing for none, or for a type without a rule.
void FixObject(Object* e, EnemyType enemyType);
/// For an enemy's dead body.
void FixRagdoll(Object* e, EnemyType enemyType);
void FixDogBossRagdoll(Object* e);

}  // namespace RegionalLookFix
}  // namespace vandrel
