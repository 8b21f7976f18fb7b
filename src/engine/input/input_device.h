#pragma once

#include <array>

#include "engine/core/math.h"

namespace vandrel {

/// The controls of a gamepad, which the on-screen controls share.
enum class ControlType {
  LeftStickLeft,
  LeftStickRight,
  LeftStickDown,
  LeftStickUp,
  RightStickLeft,
  RightStickRight,
  RightStickDown,
  RightStickUp,
  DPadLeft,
  DPadRight,
  DPadDown,
  DPadUp,
  /// The face buttons: bottom, right, left, top.
  Action1,
  Action2,
  Action3,
  Action4,
  LeftTrigger,
  RightTrigger,
  LeftBumper,
  RightBumper,
  Command,
  LeftStickButton,
  RightStickButton,
  /// The small buttons in the middle, beside `Command`.
  Back,
  Capture,
  Home,
  Count,
};

enum class Stick { Left, Right };

/// A key, a button, a trigger or one direction of a stick, as of this frame and the last.
struct InputControl {
  float value = 0;
  float lastValue = 0;

  bool IsPressed() const { return value > 0; }
  bool WasPressed() const { return value > 0 && lastValue <= 0; }
  bool WasReleased() const { return value <= 0 && lastValue > 0; }
};

/// A gamepad or the on-screen controls.
class InputDevice {
 public:
  explicit InputDevice(int id) : id(id) {}

  int Id() const { return id; }
  const InputControl& Control(ControlType type) const { return controls.at(static_cast<size_t>(type)); }
  /// Up is +y.
  Vec2 LeftStick() const { return StickValue(Stick::Left); }
  Vec2 RightStick() const { return StickValue(Stick::Right); }
  /// Each motor in 0..1, until set again.
  void Vibrate(float left, float right) const;
  void StopVibration() const { Vibrate(0, 0); }

  // For whatever feeds the device. A value holds until set again, and shows from the next `Commit`.
  void Set(ControlType type, float value) { fed.at(static_cast<size_t>(type)) = value; }
  void SetStick(Stick stick, Vec2 value);
  float Fed(ControlType type) const { return fed.at(static_cast<size_t>(type)); }
  /// Starts a new frame, and answers whether some control is pressed further than before.
  bool Commit();

 private:
  static constexpr size_t kControls = static_cast<size_t>(ControlType::Count);
  Vec2 StickValue(Stick stick) const;

  int id;
  std::array<InputControl, kControls> controls;
  std::array<float, kControls> fed{};
};

}  // namespace vandrel
