// Commands that play through the same input path as a person. Each runs at least one frame, in which the game sees it.

#include "drive/command.h"
#include "engine/core/enum.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace vandrel {
namespace {

constexpr int kGamepad = 0;
constexpr double kTapSeconds = 0.1;

Data Send(Driver& driver, InputEvent event) {
  driver.host.Post(std::move(event));
  driver.RunFrame();
  return {};
}

/// From fractions of the screen, counted from its top left.
Vec2 ScreenPoint(Arguments& arguments) { return Vec2{arguments.Number(), 1 - arguments.Number()} * Screen::Size(); }

const Command kWait("wait", [](Driver& driver, Arguments& arguments) -> Data {
  const float seconds = arguments.Number();
  if (seconds < 0) throw std::invalid_argument("time only runs forward");
  driver.Wait(seconds);
  return {};
});

const Command kKey("key", [](Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const std::optional<Key> key = KeyFromName(name);
  if (!key) throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
  if (!arguments.IsEmpty()) return Send(driver, KeyEvent{*key, arguments.IsDown()});
  driver.host.Post(KeyEvent{*key, true});
  driver.Wait(kTapSeconds);
  return Send(driver, KeyEvent{*key, false});
});

const Command kPad("pad", [](Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (name == "LeftStick" || name == "RightStick") {
    const Vec2 value{arguments.Number(), arguments.IsEmpty() ? 0 : arguments.Number()};
    return Send(driver,
                PadStickEvent{kGamepad, name == "LeftStick" ? Stick::Left : Stick::Right, ClampLength(value, 1)});
  }
  const auto control = EnumFromName<ControlType>(name);
  if (!control || control == ControlType::Count) {
    throw std::invalid_argument(fmt::format("there is no control \"{}\"", name));
  }
  return Send(driver, PadControlEvent{kGamepad, *control, Clamp01(arguments.Number())});
});

const Command kTouch("touch", [](Driver& driver, Arguments& arguments) {
  const int id = RoundToInt(arguments.Number());
  if (arguments.NextIsNumber()) return Send(driver, TouchEvent{id, ScreenPoint(arguments), true});
  const auto touches = Input::Touches();
  const auto finger = std::ranges::find(touches, id, &Touch::id);
  if (arguments.IsDown() || finger == touches.end()) throw std::invalid_argument("that finger needs a position first");
  return Send(driver, TouchEvent{id, finger->position, false});
});

const Command kMouse("mouse", [](Driver& driver, Arguments& arguments) {
  const Vec2 position = ScreenPoint(arguments);
  const MouseMoveEvent move{position, position - Input::MousePosition()};
  if (arguments.IsEmpty()) return Send(driver, move);
  const std::string side = arguments.Word();
  if (side != "left" && side != "right") throw std::invalid_argument("the button is left or right");
  const MouseButtonEvent click{side == "left" ? MouseButton::Left : MouseButton::Right, arguments.IsDown()};
  Send(driver, move);
  return Send(driver, click);
});

const Command kType("type", [](Driver& driver, Arguments& arguments) {
  const std::string text = arguments.Rest();
  return Send(driver, TextEvent{text.starts_with('"') ? Arguments(text).Word() : text});
});

Data SetBackground(Driver& driver, bool background) {
  Application::Current().PostBackground(background);
  driver.RunFrame();
  return {};
}

const Command kBackground("background", [](Driver& driver, Arguments&) { return SetBackground(driver, true); });
const Command kForeground("foreground", [](Driver& driver, Arguments&) { return SetBackground(driver, false); });

const Command kRestart("restart", [](Driver& driver, Arguments&) -> Data {
  driver.Restart();
  return {};
});

}  // namespace
}  // namespace vandrel
