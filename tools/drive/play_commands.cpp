// Commands that play through the same input path as a person. Each runs at least one frame, in which the game sees it.

#include "drive/command.h"
#include "engine/core/enum.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace vandrel {
namespace {

constexpr int kGamepad = 0;
constexpr double kTapSeconds = 0.1;
// Fingers are numbered 0 to 9.
constexpr int kFingers = 10;

// Posts one event and runs the frame that takes it in. Commands either return this action or call
// it at once with the driver, as the last step of a longer one.
Command::Action Send(InputEvent event) {
  return [event = std::move(event)](Driver& driver) -> Data {
    driver.host.Post(event);
    driver.RunFrame();
    return {};
  };
}

/// From fractions of the screen, counted from its top left.
Vec2 ScreenPoint(Arguments& arguments) { return Vec2{arguments.Number(), 1 - arguments.Number()} * Screen::Size(); }

/// The same, but only on the screen.
Vec2 PointOnScreen(Arguments& arguments) {
  // Both numbers must lie from 0 to 1. The second is turned over because it is given from the top:
  // 0.5 0.25 on a screen of 800 by 600 becomes (400, 450).
  const float x = arguments.NumberIn(0, 1, "a place across the screen");
  return Vec2{x, 1 - arguments.NumberIn(0, 1, "a place down the screen")} * Screen::Size();
}

const Command kWait("wait", [](Arguments& arguments) -> Command::Action {
  const double seconds = arguments.Seconds();
  return [seconds](Driver& driver) -> Data {
    // A time too short to fill one frame still runs one.
    driver.FramesIn(seconds) > 0 ? driver.Wait(seconds) : driver.RunFrame();
    return {};
  };
});

const Command kKey("key", [](Arguments& arguments) -> Command::Action {
  const std::string name = arguments.Word();
  const std::optional<Key> key = KeyFromName(name);
  if (!key) throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
  // With a further word the key changes once and stays that way, so "down" holds it until a later
  // command lets go. Without one, the key is tapped.
  if (!arguments.IsEmpty()) return Send(KeyEvent{*key, arguments.IsDown()});
  return [key = *key](Driver& driver) {
    driver.host.Post(KeyEvent{key, true});
    // The key stays down for a while before the release is posted, so that the game has frames in
    // which to see it held.
    driver.Wait(kTapSeconds);
    return Send(KeyEvent{key, false})(driver);
  };
});

const Command kPad("pad", [](Arguments& arguments) {
  const std::string name = arguments.Word();
  if (name == "LeftStick" || name == "RightStick") {
    const float x = arguments.NumberIn(-1, 1, "a stick's axis");
    // A missing second axis counts as 0.
    const Vec2 value{x, arguments.IsEmpty() ? 0 : arguments.NumberIn(-1, 1, "a stick's axis")};
    // Keeps the stick inside its circle: 1 1 becomes about 0.71 0.71.
    return Send(PadStickEvent{kGamepad, name == "LeftStick" ? Stick::Left : Stick::Right, ClampLength(value, 1)});
  }
  const auto control = EnumFromName<ControlType>(name);
  // Count is refused like an unknown name, since it is not a control.
  if (!control || control == ControlType::Count) {
    throw std::invalid_argument(fmt::format("there is no control \"{}\"", name));
  }
  return Send(PadControlEvent{kGamepad, *control, arguments.NumberIn(0, 1, "a button or a trigger")});
});

const Command kTouch("touch", [](Arguments& arguments) {
  const int id = RoundToInt(arguments.NumberIn(0, kFingers - 1, "a finger"));
  // With a position the finger is put down there, or moved if it is already down.
  if (arguments.NextIsNumber()) return Send(TouchEvent{id, PointOnScreen(arguments), true});
  const auto touches = Input::Touches();
  // A release carries no position of its own, so it reuses the place where the input system last
  // had this finger. A finger that is not touching cannot be lifted.
  const auto finger = std::ranges::find(touches, id, &Touch::id);
  if (arguments.IsDown() || finger == touches.end()) throw std::invalid_argument("that finger needs a position first");
  return Send(TouchEvent{id, finger->position, false});
});

const Command kMouse("mouse", [](Arguments& arguments) -> Command::Action {
  const Vec2 position = ScreenPoint(arguments);
  // The movement is measured from where the mouse is when the command is read. ScreenPoint sets no
  // limits, so the mouse may also be sent off the screen.
  const MouseMoveEvent move{position, position - Input::MousePosition()};
  if (arguments.IsEmpty()) return Send(move);
  const std::string side = arguments.Word();
  if (side != "left" && side != "right") throw std::invalid_argument("the button is left or right");
  const MouseButtonEvent click{side == "left" ? MouseButton::Left : MouseButton::Right, arguments.IsDown()};
  return [move, click](Driver& driver) {
    // The move gets a frame of its own, so the pointer is already in place when the button
    // changes.
    Send(move)(driver);
    return Send(click)(driver);
  };
});

const Command kType("type", [](Arguments& arguments) {
  const std::string text = arguments.Rest();
  // Text that does not open with a quote is sent whole, spaces included.
  if (!text.starts_with('"')) return Send(TextEvent{text});
  Arguments quoted(text);
  const std::string word = quoted.Word();
  // Quoted text must be the whole argument: "a b" followed by c is an error that names c.
  if (!quoted.IsEmpty()) throw std::invalid_argument(fmt::format("did not expect \"{}\"", quoted.Rest()));
  return Send(TextEvent{word});
});

Command::Action SetBackground(bool background) {
  return [background](Driver& driver) -> Data {
    Application::Current().PostBackground(background);
    driver.RunFrame();
    return {};
  };
}

const Command kBackground("background", [](Arguments&) { return SetBackground(true); });
const Command kForeground("foreground", [](Arguments&) { return SetBackground(false); });

const Command kRestart("restart", [](Arguments&) -> Command::Action {
  return [](Driver& driver) -> Data {
    driver.Restart();
    driver.RunFrame();
    return {};
  };
});

}  // namespace
}  // namespace vandrel
