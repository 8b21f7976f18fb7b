#pragma once

#include <string>
#include <variant>

#include "engine/input/input_device.h"
#include "engine/input/key.h"

namespace vandrel {

// What a host reports. Positions are screen pixels from the bottom left.

struct KeyEvent {
  Key key;
  bool down;
};
struct MouseButtonEvent {
  MouseButton button;
  bool down;
};
struct MouseMoveEvent {
  Vec2 position;
  Vec2 delta;
};
struct MouseWheelEvent {
  float notches;
};
/// A finger that came down, moved (both `down`) or lifted.
struct TouchEvent {
  int id;
  Vec2 position;
  bool down;
};
struct TextEvent {
  std::string text;
};
// A gamepad exists from its first event until it is unplugged.
struct PadControlEvent {
  int pad;
  ControlType control;
  float value;
};
struct PadStickEvent {
  int pad;
  Stick stick;
  Vec2 value;
};
struct PadUnpluggedEvent {
  int pad;
};

using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, TouchEvent, TextEvent,
                                PadControlEvent, PadStickEvent, PadUnpluggedEvent>;

}  // namespace vandrel
