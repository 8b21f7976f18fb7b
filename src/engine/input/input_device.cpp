/*
 * Keeps what is fed to a device apart from what the game reads: setters write `fed`, and `Commit`
 * copies it into `controls` once a frame. A stick is split into four one-way controls and put
 * together again on reading.
 */
#include "engine/input/input_device.h"

#include "engine/host/host.h"

namespace vandrel {
namespace {

/// A stick's four controls follow this one in the order left, right, down, up.
size_t FirstControl(Stick stick) {
  return static_cast<size_t>(stick == Stick::Left ? ControlType::LeftStickLeft : ControlType::RightStickLeft);
}

}  // namespace

void InputDevice::Vibrate(float left, float right) const { Host::Current().Rumble(id, Clamp01(left), Clamp01(right)); }

void InputDevice::SetStick(Stick stick, Vec2 value) {
  size_t control = FirstControl(stick);
  // A value of (-0.5, 0) feeds 0.5 to left and 0 to the other three.
  for (float amount : {-value.x, value.x, -value.y, value.y}) fed[control++] = Max(0, amount);
}

Vec2 InputDevice::StickValue(Stick stick) const {
  const InputControl* sides = &controls[FirstControl(stick)];
  return {sides[1].value - sides[0].value, sides[3].value - sides[2].value};
}

bool InputDevice::Commit() {
  bool used = false;
  for (size_t i = 0; i < kControls; ++i) {
    // Compared before the overwrite; a control held steady or easing off does not count as use.
    used |= fed[i] > controls[i].value;
    controls[i] = {fed[i], controls[i].value};
  }
  return used;
}

}  // namespace vandrel
