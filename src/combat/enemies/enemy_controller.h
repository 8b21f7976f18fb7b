#pragma once

#include "combat/enemy_type.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// An enemy or a civilian.
// TODO: damage, ragdoll and death.
class EnemyController : public UpdateFromEx {
 public:
  EnemyType enemyType = EnemyType::Other;
  float HP = 100;
  bool Grabbed = false;
};

}  // namespace vandrel
