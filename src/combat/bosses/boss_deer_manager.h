#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The fight with the two future deer.
class BossDeerManager : public SingletonSerializedBehaviour<BossDeerManager> {
 public:
  void Dead() {}  // TODO: count the lost fight.
};

}  // namespace vandrel
