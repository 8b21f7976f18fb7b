#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace vandrel {

/// Turns the host's events into one snapshot a frame. The game reads it through input.h.
class InputSystem {
 public:
  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  /// Brings keys, mouse and fingers up to date. A second change to one button waits for the next frame.
  void ReadEvents();
  /// Brings the gamepads and the touch device up to date, and picks the active one.
  void CommitDevices();

  std::array<InputControl, static_cast<size_t>(Key::Count)> keys;
  std::array<InputControl, 3> mouseButtons;
  Vec2 mousePosition;
  Vec2 mouseDelta;
  float mouseWheel = 0;
  bool mousePressClaimed = false;
  std::vector<Touch> touches;
  std::string text;
  std::map<int, InputDevice> gamepads;
  InputDevice touchDevice{-1};
  const InputDevice* activeDevice = &touchDevice;
  InputKind lastUsed = InputKind::KeyboardAndMouse;

 private:
  // Each answers false when the event has to wait for the next frame.
  bool Apply(const KeyEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseWheelEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const PadControlEvent& event);
  bool Apply(const PadStickEvent& event);
  bool Apply(const PadUnpluggedEvent& event);
  bool Press(InputControl& button, bool down);
  InputDevice& Gamepad(int id) { return gamepads.try_emplace(id, id).first->second; }

  std::deque<InputEvent> queue;
};

}  // namespace vandrel
