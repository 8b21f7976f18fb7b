#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace vandrel {

class InputSystem;

/// Posts an SDL keyboard, mouse, touch or gamepad event as the engine's own, and opens and closes gamepads as they come
/// and go. `screen` is the window's size in pixels, `window` in SDL's units.
void TranslateInput(const SDL_Event& event, Vec2 screen, Vec2 window, InputSystem& input);

}  // namespace vandrel
