/*
 * Answers input questions by action name, merging two sources: the named button and the control
 * that a table assigns to it on the active device. The button queries share one helper that takes
 * the test as a member pointer, so pressed, held and released treat both sources alike. Nothing is
 * stored between calls; each answer is read from the current input state.
 */
#include "framework/ui/input_utility.h"

namespace vandrel::InputUtility {
namespace {

constexpr std::pair<std::string_view, ControlType> kActionControls[] = {
    {"Jump", ControlType::Action1},        {"Jump2", ControlType::Action2},     {"Mount", ControlType::Action4},
    {"Attack", ControlType::RightTrigger}, {"Human", ControlType::LeftTrigger}, {"Neck", ControlType::LeftBumper},
    {"Menu", ControlType::Command},
};

constexpr std::pair<Key, ControlType> kArrowControls[] = {
    {Key::Left, ControlType::DPadLeft},
    {Key::Right, ControlType::DPadRight},
    {Key::Up, ControlType::DPadUp},
    {Key::Down, ControlType::DPadDown},
};

bool TestAction(std::string_view name, bool (InputControl::*test)() const) {
  const InputControl* control = InputControlByName(name);
  // A name that is not in the table has a null control, so the named button alone decides.
  return (Input::Button(name).*test)() || (control && (control->*test)());
}

float KeyAxis(Key negative, Key positive) {
  // Opposite keys held together cancel out: 1 - 1 gives 0, while the negative key alone gives -1.
  return static_cast<float>(Input::KeyState(positive).IsPressed() - Input::KeyState(negative).IsPressed());
}

}  // namespace

bool GetButtonDown(std::string_view name) { return TestAction(name, &InputControl::WasPressed); }
bool GetButton(std::string_view name) { return TestAction(name, &InputControl::IsPressed); }
bool GetButtonUp(std::string_view name) { return TestAction(name, &InputControl::WasReleased); }

// The lookup result is used without a null test, so "Jump2" must stay in kActionControls.
bool GetButtonDown_Cancel() { return InputControlByName("Jump2")->WasPressed() || GetKeyDown(Key::Backspace); }

bool GetButtonDown_OK(bool isPointerIn) {
  const bool tapped = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
  return GetButtonDown("Jump") || (isPointerIn && (tapped || Input::Mouse(MouseButton::Left).WasPressed()));
}

bool GetButton_OK(bool isPointerIn) {
  const bool touched = !Input::Touches().empty();
  return GetButton("Jump") || (isPointerIn && (touched || Input::Mouse(MouseButton::Left).IsPressed()));
}

bool GetKeyDown(Key key) {
  for (const auto& [arrow, control] : kArrowControls) {
    if (key == arrow && ActiveDevice().Control(control).WasPressed()) return true;
  }
  return Input::KeyState(key).WasPressed();
}

const InputControl* InputControlByName(std::string_view name) {
  for (const auto& [action, control] : kActionControls) {
    if (action == name) return &ActiveDevice().Control(control);
  }
  return nullptr;
}

Vec2 LeftStick() {
  const Vec2 stick = ActiveDevice().LeftStick();
  // The keys are a replacement, not an addition: a deflected stick wins outright. D and W together
  // give (1, 1), which is longer than 1 and is not normalised here.
  return IsZero(stick) ? Vec2{KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W)} : stick;
}

Vec2 RightStick() { return ActiveDevice().RightStick() * Vec2{1, -1}; }

}  // namespace vandrel::InputUtility
