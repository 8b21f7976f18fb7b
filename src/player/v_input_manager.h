#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Routes the buttons to the player's parts.
class VInputManager : public SingletonBehaviour<VInputManager> {
 public:
  static void InputStopMoment() {}  // TODO: switch the player's input off for 0.1 s of real time.
};

}  // namespace vandrel
