#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/input_device.h"
#include "engine/input/key.h"

namespace vandrel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
};

enum class InputKind { KeyboardAndMouse, Gamepad, Touch };

/// This frame's input. Positions are screen pixels from the bottom left. Every press shows for at least one frame.
namespace Input {

const InputControl& KeyState(Key key);
const InputControl& Mouse(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
float MouseWheel();
/// Whether any key or mouse button went down.
bool AnyKeyPressed();
bool AnyKeyHeld();

/// A named button or axis of assets/input.json. An unknown name is never pressed.
InputControl Button(std::string_view name);
float Axis(std::string_view name);
/// Hides the current press of the left mouse button from the named buttons, because it landed on a widget.
void ClaimMousePress();

/// The fingers on the screen, oldest first, including those lifted this frame.
std::span<const Touch> Touches();

/// The gamepad or touch device used last; at rest when there is neither.
const InputDevice& ActiveDevice();
/// What the on-screen controls feed, in `Phase::TouchControls`.
InputDevice& TouchDevice();
int GamepadCount();
/// For prompts that name a control.
InputKind LastUsed();

/// What was typed this frame, in UTF-8.
const std::string& Text();

}  // namespace Input
}  // namespace vandrel
