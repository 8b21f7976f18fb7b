/*
 * Once a frame a shared router gathers the active controls, passes them the touches and the mouse,
 * sets the touch device to rest and lets each control feed its value in. The start of a touch
 * picks at most one control, which keeps the finger's id. Later touches go by that id alone,
 * wherever the finger is, until it lifts or the control is disabled.
 */
#include "packages/touch/touch_control.h"

#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/core/phase.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace vandrel {

/// Hands the fingers to the controls, and the controls' values to the touch device.
class TouchRouter {
 public:
  TouchRouter() {
    AtPhase(Phase::TouchControls).Add([this] { Route(); });
  }

 private:
  static bool IsShown(const Object& object) {
    // One disabled canvas anywhere up the tree is enough to hide the object.
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return (!canvas || canvas->Enabled()) && (!object.Parent() || IsShown(*object.Parent()));
  }

  static std::optional<Touch> MouseAsFinger() {
    const InputControl& button = Input::Mouse(MouseButton::Left);
    // The frame of the release still counts, or Ended would never be delivered.
    if (!button.IsPressed() && !button.WasReleased()) return std::nullopt;
    const bool begins = button.WasPressed() && !Screen::IsCursorLocked();
    // A press under a locked cursor comes through as Moved, which cannot take hold of a control.
    const TouchPhase phase = begins ? TouchPhase::Began : button.IsPressed() ? TouchPhase::Moved : TouchPhase::Ended;
    return Touch{TouchControl::kMouse, phase, Input::MousePosition(), Input::MouseDelta()};
  }

  void Route() {
    controls = FindAll<TouchControl>();
    std::erase_if(controls, [](const Ref<TouchControl>& control) { return !control->IsActiveAndEnabled(); });
    // After the last control goes, one more pass runs to put the device back to 0.
    if (controls.empty() && !std::exchange(feeding, false)) return;
    feeding = !controls.empty();

    for (const Touch& touch : Input::Touches()) Deliver(touch);
    if (const std::optional<Touch> mouse = MouseAsFinger()) Deliver(*mouse);
    InputDevice& device = Input::TouchDevice();
    for (int control = 0; control < ToInt(ControlType::Count); ++control) device.Set(ControlType(control), 0);
    for (const Ref<TouchControl>& control : controls) control->Feed(device);
  }

  void Deliver(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    for (const Ref<TouchControl>& control : controls) {
      if (control->finger == touch.id) touch.phase == TouchPhase::Ended ? control->LetGo() : control->OnMove(touch);
    }
  }

  void Begin(const Touch& touch) {
    Ref<TouchControl> best;
    for (const Ref<TouchControl>& control : controls) {
      // At equal priority the control found first keeps the finger.
      if (control->IsHeld() || (best && best->Priority() >= control->Priority())) continue;
      if (IsShown(control->object) && control->Accepts(touch)) best = control;
    }
    if (!best || Pointer::IsOverWidget(touch.position)) return;
    if (touch.id == TouchControl::kMouse) Input::ClaimMousePress();
    best->finger = touch.id;
    best->OnGrab(touch);
  }

  Refs<TouchControl> controls;
  bool feeding = false;
};

TouchControl::TouchControl() { ProcessState<TouchRouter>(); }

void TouchControl::LetGo() {
  // Emptied first, so that a further call, as from OnDisable, does nothing.
  if (std::exchange(finger, std::nullopt)) OnLetGo();
}

bool TouchControl::Covers(Vec2 position) const { return object.Get<UiRect>()->ScreenRect().Contains(position); }

}  // namespace vandrel
