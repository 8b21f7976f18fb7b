#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The sea area's two battles.
class DLCParent : public SingletonBehaviour<DLCParent> {
 public:
  static void DieDolphin() {}  // TODO: end the dolphins' battle.
  static void DieTornade() {}  // TODO: end the tornado's battle.
};

}  // namespace vandrel
