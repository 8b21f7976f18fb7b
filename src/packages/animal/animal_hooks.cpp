/*
 * The default sticks ask for the active device at every call, so they follow a change of device by
 * themselves.
 */
#include "packages/animal/animal_hooks.h"

#include "engine/core/process_state.h"
#include "engine/input/input.h"

namespace vandrel {

AnimalHooks::AnimalHooks()
    : moveStick([] { return Input::ActiveDevice().LeftStick(); }),
      lookStick([] { return Input::ActiveDevice().RightStick(); }) {}

AnimalHooks& AnimalHooks::Current() { return ProcessState<AnimalHooks>(); }

}  // namespace vandrel
