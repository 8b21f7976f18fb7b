/*
 * Turns SDL events into the engine's input events and posts them to the InputSystem.
 * TranslateInput handles keys, text, mouse and touch itself and leaves the rest to
 * TranslateGamepad, which ignores events it does not know. Y is flipped on the way, since SDL
 * counts it downwards. Gamepads are known to the engine by SDL's instance id, through which the
 * open controller is found again, so a pad must be open before its sticks can be read.
 */
#include "engine/host/desktop_input.h"

#include <SDL.h>

#include "engine/input/input_system.h"

namespace vandrel {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kFullAxis = 32767;

const std::map<int, ControlType> kPadButtons = {
    {SDL_CONTROLLER_BUTTON_A, ControlType::Action1},
    {SDL_CONTROLLER_BUTTON_B, ControlType::Action2},
    {SDL_CONTROLLER_BUTTON_X, ControlType::Action3},
    {SDL_CONTROLLER_BUTTON_Y, ControlType::Action4},
    {SDL_CONTROLLER_BUTTON_START, ControlType::Command},
    {SDL_CONTROLLER_BUTTON_BACK, ControlType::Back},
    {SDL_CONTROLLER_BUTTON_MISC1, ControlType::Capture},
    {SDL_CONTROLLER_BUTTON_GUIDE, ControlType::Home},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ControlType::LeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ControlType::RightStickButton},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ControlType::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ControlType::RightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ControlType::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ControlType::DPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ControlType::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ControlType::DPadUp},
};

const std::map<int, MouseButton> kMouseButtons = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                  {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                  {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

// Stretches the range from kDeadZone to 0.95 over 0 to 1, so a push starts from nothing rather
// than with a jump: 0.575 becomes (0.575 - 0.2) / 0.75 = 0.5. A pad need not reach the very end to
// count as fully pushed.
float PastDeadZone(float amount) { return InverseLerp(kDeadZone, 0.95f, amount); }

// Reads both axes afresh, because an SDL event carries only one. The dead zone applies to the
// length and not to each axis, which keeps the direction: (0.345, 0.46) has length 0.575 and comes
// out as (0.3, 0.4).
Vec2 ReadStick(int pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad);
  const Vec2 raw =
      Vec2(SDL_GameControllerGetAxis(controller, x), -SDL_GameControllerGetAxis(controller, y)) / kFullAxis;
  return Normalized(raw) * PastDeadZone(Length(raw));
}

InputEvent TranslateAxis(const SDL_ControllerAxisEvent& axis) {
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return PadControlEvent{axis.which, ControlType::LeftTrigger, PastDeadZone(axis.value / kFullAxis)};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return PadControlEvent{axis.which, ControlType::RightTrigger, PastDeadZone(axis.value / kFullAxis)};
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadStickEvent{axis.which, Stick::Left,
                           ReadStick(axis.which, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)};
    default:
      return PadStickEvent{axis.which, Stick::Right,
                           ReadStick(axis.which, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)};
  }
}

void TranslateGamepad(const SDL_Event& event, InputSystem& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (!SDL_GameControllerOpen(event.cdevice.which)) break;
      // An added event carries a device index, whereas the other events carry the instance id,
      // hence the lookup. The centred stick lets the input system hear of the pad before anything
      // on it moves.
      input.Post(PadStickEvent{SDL_JoystickGetDeviceInstanceID(event.cdevice.which), Stick::Left, {}});
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      input.Post(PadUnpluggedEvent{event.cdevice.which});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!kPadButtons.contains(event.cbutton.button)) break;
      input.Post(PadControlEvent{event.cbutton.which, kPadButtons.at(event.cbutton.button),
                                 event.type == SDL_CONTROLLERBUTTONDOWN ? 1.f : 0.f});
      break;
    case SDL_CONTROLLERAXISMOTION:
      input.Post(TranslateAxis(event.caxis));
      break;
  }
}

}  // namespace

std::optional<Key> KeyFromName(const std::string& name) {
  const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  // The scancode is cast just as TranslateInput casts that of a key event, so a key found by name
  // equals the one that is pressed.
  return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

void TranslateInput(const SDL_Event& event, Vec2 screen, Vec2 window, InputSystem& input) {
  // With a window of 800x600 units and a screen of 1600x1200 pixels, a mouse at (200, 150) gives
  // the fraction (0.25, 0.25) and so the pixel (400, 900).
  const auto toPixels = [&](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * screen; };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      input.Post(KeyEvent{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT:
      input.Post(TextEvent{event.text.text});
      break;
    case SDL_MOUSEMOTION:
      input.Post(MouseMoveEvent{toPixels(Vec2(event.motion.x, event.motion.y) / window),
                                Vec2(event.motion.xrel, -event.motion.yrel)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!kMouseButtons.contains(event.button.button)) break;
      input.Post(MouseButtonEvent{kMouseButtons.at(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
      break;
    case SDL_MOUSEWHEEL:
      input.Post(MouseWheelEvent{event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives finger positions as fractions of the window already, so they are not divided by
      // its size.
      input.Post(TouchEvent{static_cast<int>(event.tfinger.fingerId), toPixels({event.tfinger.x, event.tfinger.y}),
                            event.type != SDL_FINGERUP});
      break;
    default:
      TranslateGamepad(event, input);
  }
}

}  // namespace vandrel
