#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The enemy waves and the police count.
// TODO: the waves.
class EnemyManager : public SingletonBehaviour<EnemyManager> {
 public:
  /// Wave enemies and the dog boss, less the police that died.
  int EnemyCount = 0;
};

}  // namespace vandrel
