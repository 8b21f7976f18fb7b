#pragma once

#include "framework/singleton_behaviour.h"
#include "framework/ui/input_utility.h"

namespace vandrel {

namespace AxisControlExt {

/// Whether the control reached `value` from below in this frame.
inline bool IsDown(const InputControl& control, float value) {
  return control.lastValue <= value && control.value >= value;
}

}  // namespace AxisControlExt

/// Single steps in a direction, for menus: an arrow key, the D-pad or a push of the left stick. Holding does not
/// repeat.
class StickInputManager : public SingletonBehaviour<StickInputManager> {
 public:
  static void Initiate() { Object::Create("StickInputManager").Add<StickInputManager>(); }

  static bool IsPressed_LeftStick_Left() { return IsPressed(Key::Left, ControlType::LeftStickLeft); }
  static bool IsPressed_LeftStick_Right() { return IsPressed(Key::Right, ControlType::LeftStickRight); }
  static bool IsPressed_LeftStick_Up() { return IsPressed(Key::Up, ControlType::LeftStickUp); }
  static bool IsPressed_LeftStick_Down() { return IsPressed(Key::Down, ControlType::LeftStickDown); }

 private:
  static constexpr float kThreshold = 0.5f;

  static bool IsPressed(Key arrow, ControlType direction) {
    return InputUtility::GetKeyDown(arrow) ||
           AxisControlExt::IsDown(InputUtility::ActiveDevice().Control(direction), kThreshold);
  }
};

}  // namespace vandrel
