#pragma once

#include "engine/input/input.h"

/// The player's input by action name, for this frame. An action fires from the named button of assets/input.json or
/// from its control on the gamepad or touch screen used last.
namespace vandrel::InputUtility {

bool GetButtonDown(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonUp(std::string_view name);

/// The right face button or Backspace.
bool GetButtonDown_Cancel();
/// "Jump" or, for a caller that the pointer is over, a click or a tap.
bool GetButtonDown_OK(bool isPointerIn = false);
bool GetButton_OK(bool isPointerIn = false);
/// The D-pad counts as the arrow keys.
bool GetKeyDown(Key key);

/// Null for an action that no control serves.
const InputControl* InputControlByName(std::string_view name);
/// W, A, S and D while the stick is at rest.
Vec2 LeftStick();
/// Up is -y.
Vec2 RightStick();
inline const InputDevice& ActiveDevice() { return Input::ActiveDevice(); }

}  // namespace vandrel::InputUtility
