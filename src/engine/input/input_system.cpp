/*
 * Applies queued host events to the state that the `Input` functions read. `ReadEvents` starts a
 * frame by ageing the old state, then takes events until one has to wait. Gamepad events only feed
 * their device, so they show after the next `CommitDevices`, which also picks the active device.
 */
#include "engine/input/input_system.h"

#include "engine/core/process_state.h"

namespace vandrel {
namespace {

InputSystem& State() { return ProcessState<InputSystem>(); }

}  // namespace

void InputSystem::ReadEvents() {
  // Checked before the new events, so the claim outlasts the frame in which the button comes up.
  if (!mouseButtons[0].IsPressed()) mousePressClaimed = false;
  for (InputControl& key : keys) key.lastValue = key.value;
  for (InputControl& button : mouseButtons) button.lastValue = button.value;
  mouseDelta = {};
  mouseWheel = 0;
  text.clear();
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  // Drops the delta too, so a finger with no event this frame reads as at rest.
  for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};

  // A refused event stays at the front and holds up those behind it, which keeps their order. Down
  // and up of one key in a single batch thus show as a press now and a release next frame.
  while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
    queue.pop_front();
  }
}

void InputSystem::CommitDevices() {
  for (auto& [id, gamepad] : gamepads) {
    if (!gamepad.Commit()) continue;
    activeDevice = &gamepad;
    lastUsed = InputKind::Gamepad;
  }
  // Comes last, so touch wins over a gamepad used in the same frame; among gamepads the highest id
  // wins.
  if (touchDevice.Commit()) activeDevice = &touchDevice;
}

bool InputSystem::Press(InputControl& button, bool down) {
  if (button.IsPressed() == down) return true;
  // Already changed this frame: a second change would hide the first.
  if (button.value != button.lastValue) return false;
  button.value = down ? 1 : 0;
  if (down) lastUsed = InputKind::KeyboardAndMouse;
  return true;
}

bool InputSystem::Apply(const KeyEvent& event) { return Press(keys.at(static_cast<size_t>(event.key)), event.down); }

bool InputSystem::Apply(const MouseButtonEvent& event) {
  return Press(mouseButtons.at(static_cast<size_t>(event.button)), event.down);
}

bool InputSystem::Apply(const MouseMoveEvent& event) {
  // A click belongs to the place where it was made.
  if (mouseButtons[0].value != mouseButtons[0].lastValue) return false;
  mousePosition = event.position;
  mouseDelta += event.delta;
  return true;
}

bool InputSystem::Apply(const MouseWheelEvent& event) {
  mouseWheel += event.notches;
  return true;
}

bool InputSystem::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    if (!event.down) return true;
    touches.push_back({event.id, TouchPhase::Began, event.position});
    lastUsed = InputKind::Touch;
    return true;
  }
  // A new finger keeps `Began` for a whole frame, and a reused id waits until `ReadEvents` has
  // removed the lifted touch.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  touch->phase = event.down ? TouchPhase::Moved : TouchPhase::Ended;
  // Summed before `position` is overwritten: moves of 3 and 4 pixels in one frame give 7.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

bool InputSystem::Apply(const TextEvent& event) {
  text += event.text;
  return true;
}

bool InputSystem::Apply(const PadControlEvent& event) {
  InputDevice& pad = Gamepad(event.pad);
  const bool fedDown = pad.Fed(event.control) > 0;
  // Waits only if the value crosses zero while an earlier crossing is still uncommitted. Committed
  // 0, fed 1 and now 0 has to wait, or the press would be lost; 0.4 to 0.6 goes straight in.
  if (fedDown != (event.value > 0) && fedDown != pad.Control(event.control).IsPressed()) return false;
  pad.Set(event.control, event.value);
  return true;
}

bool InputSystem::Apply(const PadStickEvent& event) {
  Gamepad(event.pad).SetStick(event.stick, event.value);
  return true;
}

bool InputSystem::Apply(const PadUnpluggedEvent& event) {
  const auto found = gamepads.find(event.pad);
  if (found == gamepads.end()) return true;

  // Whatever was held is first seen to be released.
  InputDevice& pad = found->second;
  bool held = false;
  for (int control = 0; control < static_cast<int>(ControlType::Count); ++control) {
    held |= pad.Control(static_cast<ControlType>(control)).IsPressed();
    pad.Set(static_cast<ControlType>(control), 0);
  }
  // The zeros show at the next `CommitDevices`; the event stays queued and removes the pad on a
  // later pass.
  if (held) return false;

  // Has to precede the erase, which destroys the device that the pointer refers to.
  if (activeDevice == &pad) activeDevice = &touchDevice;
  gamepads.erase(found);
  if (gamepads.empty() && lastUsed == InputKind::Gamepad) lastUsed = InputKind::KeyboardAndMouse;
  return true;
}

const InputControl& Input::KeyState(Key key) { return State().keys.at(static_cast<size_t>(key)); }
const InputControl& Input::Mouse(MouseButton button) { return State().mouseButtons.at(static_cast<size_t>(button)); }
Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::MouseDelta() { return State().mouseDelta; }
float Input::MouseWheel() { return State().mouseWheel; }
void Input::ClaimMousePress() { State().mousePressClaimed = true; }
std::span<const Touch> Input::Touches() { return State().touches; }
const InputDevice& Input::ActiveDevice() { return *State().activeDevice; }
InputDevice& Input::TouchDevice() { return State().touchDevice; }
int Input::GamepadCount() { return static_cast<int>(State().gamepads.size()); }
InputKind Input::LastUsed() { return State().lastUsed; }
const std::string& Input::Text() { return State().text; }

bool Input::AnyKeyHeld() {
  return std::ranges::any_of(State().keys, &InputControl::IsPressed) ||
         std::ranges::any_of(State().mouseButtons, &InputControl::IsPressed);
}

bool Input::AnyKeyPressed() {
  return std::ranges::any_of(State().keys, &InputControl::WasPressed) ||
         std::ranges::any_of(State().mouseButtons, &InputControl::WasPressed);
}

}  // namespace vandrel
