#pragma once

#include "combat/enemy_type.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The enemy waves and the police count.
// TODO: the waves.
class EnemyManager : public SingletonBehaviour<EnemyManager> {
 public:
  static bool IsPolice(EnemyType type) { return false; }  // TODO: from the enemy table.

  /// Wave enemies and the dog boss, less the police that died.
  int EnemyCount = 0;
};

}  // namespace vandrel
