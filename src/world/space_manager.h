#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The space battle.
class SpaceManager : public SingletonBehaviour<SpaceManager> {
 public:
  void Dead() {}             // TODO: pause the battle and count the loss.
  void DoMenu(bool open) {}  // TODO: pause the battle's timeline, or resume it unless a scene is loading.
};

}  // namespace vandrel
