// The named buttons and axes of assets/input.json.

#include "engine/core/process_state.h"
#include "engine/input/input_system.h"
#include "engine/storage/assets.h"

namespace vandrel {

template <>
struct Codec<Key> {
  // Turns a key's name into a `Key` while the bindings are read. The dereference relies on `Fail`
  // not returning for an unknown name.
  static void Read(const DataReader& reader, Key& key) {
    const std::optional<Key> named = KeyFromName(reader.Text());
    if (!named) reader.Fail("there is no such key");
    key = *named;
  }
};

namespace {

/// Anything that can be held down.
struct Buttons {
  std::vector<Key> keys;
  std::vector<MouseButton> mouse;
  std::vector<ControlType> pad;

  void Fields(auto& field) {
    field("keys", keys);
    field("mouse", mouse);
    field("pad", pad);
  }

  // Takes the largest value of this frame and of the last one separately, so several controls act
  // as one button. With Space held at 1/1 and a pad button just going down at 1/0 the result is
  // 1/1: no second press, and no release until both are up.
  InputControl Read() const {
    InputControl strongest;
    const auto include = [&](const InputControl& control) {
      strongest = {Max(strongest.value, control.value), Max(strongest.lastValue, control.lastValue)};
    };
    for (Key key : keys) include(Input::KeyState(key));
    for (ControlType control : pad) include(Input::ActiveDevice().Control(control));
    for (MouseButton button : mouse) {
      // A claimed press stays hidden through the frame of its release, since `ReadEvents` drops
      // the claim only once the button was already up.
      if (button != MouseButton::Left || !ProcessState<InputSystem>().mousePressClaimed) include(Input::Mouse(button));
    }
    return strongest;
  }
};

struct AxisBinding {
  Buttons negative;
  Buttons positive;
  /// The axis's change for a pixel of mouse movement in x and y, and for a notch of the wheel.
  Vec3 motion;

  void Fields(auto& field) {
    field("negative", negative);
    field("positive", positive);
    field("motion", motion);
  }

  // Opposite buttons held together cancel out. Mouse motion is added without a clamp: positive at
  // 1, `motion.x` of 0.1 and an x delta of 5 give 1.5.
  float Read() const {
    return positive.Read().value - negative.Read().value + Dot(motion, Vec3(Input::MouseDelta(), Input::MouseWheel()));
  }
};

struct Bindings {
  std::map<std::string, Buttons, std::less<>> buttons;
  std::map<std::string, AxisBinding, std::less<>> axes;

  Bindings() { ReadAssetInto("input.json", *this); }
  void Fields(auto& field) {
    field("buttons", buttons);
    field("axes", axes);
  }
};

}  // namespace

InputControl Input::Button(std::string_view name) {
  const auto& buttons = ProcessState<Bindings>().buttons;
  const auto found = buttons.find(name);
  return found == buttons.end() ? InputControl() : found->second.Read();
}

float Input::Axis(std::string_view name) {
  const auto& axes = ProcessState<Bindings>().axes;
  const auto found = axes.find(name);
  return found == axes.end() ? 0 : found->second.Read();
}

}  // namespace vandrel
