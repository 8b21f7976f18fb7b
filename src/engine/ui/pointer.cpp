/*
 * Finds what lies under a pointer and turns mouse and touch input into calls on handler
 * components. Once per pointer phase the router updates a track for the mouse and one per finger.
 * `MoveTo` comes first, because it refreshes the hovered objects that `Press` and `Release` look
 * up; `Drag` uses the movement it recorded. Events other than hover go to the nearest object, from
 * the topmost hit upwards, that has an enabled handler.
 */
#include "engine/core/phase.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/widgets/control.h"

namespace vandrel {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

template <class Handler>
bool Handles(const Ref<Component>& component) {
  return component && component->Enabled() && component->object.IsActive() && component.As<Handler>();
}

/// `from` or the nearest object above it with an enabled `Handler`.
template <class Handler>
Ref<Object> Receiver(Ref<Object> from) {
  while (from && std::ranges::none_of(from->GetAll<Component>(), Handles<Handler>)) from = from->Parent();
  // Null when the walk passes the root without finding one, which `Deliver` takes as no target.
  return from;
}

/// Calls `method` on each enabled handler of `target`, and answers whether there was a target.
template <class Handler, class Parameter, class Argument>
bool Deliver(Ref<Object> target, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!target) return false;
  for (const Ref<Component>& component : target->GetAll<Component>()) {
    // Checked again right before the call, so a component that an earlier handler has just
    // disabled is passed over.
    if (Handles<Handler>(component)) Guarded(component.Get(), [&] { (*component.As<Handler>().*method)(argument); });
  }
  return true;
}

template <class Handler, class Parameter, class Argument>
bool Bubble(Ref<Object> from, void (Handler::*method)(Parameter), const Argument& argument) {
  return Deliver(Receiver<Handler>(from), method, argument);
}

// `point` and the clip are in canvas units, whereas the rectangle is in the widget's own space,
// hence the conversion. An object without an enabled catching graphic lets the pointer through to
// what is behind it.
bool CatchesAt(Object& object, const WidgetView& view, Vec2 point) {
  if (!view.blocksPointer || (view.clip && !view.clip->Contains(point))) return false;
  const std::optional<Vec2> local = view.ToLocal(point);
  return local && view.rect.Contains(*local) &&
         std::ranges::any_of(object.GetAll<Graphic>(),
                             [](const Ref<Graphic>& graphic) { return graphic->Enabled() && graphic->catchesPointer; });
}

}  // namespace

Refs<Object> Pointer::Raycast(Vec2 position) {
  Refs<Object> hits;
  for (const Ref<Canvas>& canvas : ShownCanvases(true)) {
    const Vec2 point = position / canvas->ScaleFactor();
    WalkCanvas(*canvas, [&](Object& object, const WidgetView& view) {
      if (CatchesAt(object, view, point)) hits.push_back(object);
    });
  }
  // The walk follows the order of painting, so the last hit is the one on top.
  std::ranges::reverse(hits);
  return hits;
}

bool Pointer::SendClick(Object& target, const PointerEvent& event) {
  return Bubble(target, &ClickHandler::OnPointerClick, event);
}
bool Pointer::SendDrag(Object& target, const PointerEvent& event) {
  return Bubble(target, &DragHandler::OnDrag, event);
}
bool Pointer::SendEnter(Object& target, const PointerEvent& event) {
  return Bubble(target, &HoverHandler::OnPointerEnter, event);
}
bool Pointer::SendExit(Object& target, const PointerEvent& event) {
  return Bubble(target, &HoverHandler::OnPointerExit, event);
}

void PointerRouter::Track::MoveTo(Vec2 position) {
  // The right side is evaluated before the assignment, so `event.position` there is still the
  // previous one: from x 100 to 104 the delta is 4.
  event = {position, position - event.position};
  const Refs<Object> hits = Pointer::Raycast(position);
  Hover(hits.empty() ? nullptr : hits.front());
}

void PointerRouter::Track::Hover(Ref<Object> top) {
  Refs<Object> chain;
  for (Ref<Object> at = top; at; at = at->Parent()) chain.push_back(at);
  // Replaced before any handler runs, so a handler that asks for the hovered objects sees the new
  // ones. The loops below use local copies.
  const Refs<Object> before = std::exchange(hovered, chain);
  for (const Ref<Object>& left : before) {
    // Objects in both chains hear nothing: moving between two buttons of a panel leaves the first
    // and enters the second, while the panel stays entered. Exits go out before entries.
    if (std::ranges::count(chain, left) == 0) Deliver(left, &HoverHandler::OnPointerExit, event);
  }
  for (const Ref<Object>& entered : chain) {
    if (std::ranges::count(before, entered) == 0) Deliver(entered, &HoverHandler::OnPointerEnter, event);
  }
}

void PointerRouter::Track::Press() {
  down = true;
  dragging = false;
  pressPosition = event.position;
  // The three may differ. For a button in a scrolling list, the button takes press and click while
  // the list takes the drag.
  pressed = Receiver<PressHandler>(Top());
  clickable = Receiver<ClickHandler>(Top());
  draggable = Receiver<DragHandler>(Top());
  // A press that nothing takes, such as one on an empty part of the screen, drops the focus.
  if (!pressed) Control::ClearFocus();
  Deliver(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Track::Drag() {
  if (!down || !draggable || IsZero(event.delta)) return;
  if (!dragging) {
    // What is both pressed and dragged, such as a slider, follows from the first pixel.
    if (draggable != pressed) {
      // On a screen 1000 pixels high the press has to move 14 before it becomes a drag.
      if (Distance(event.position, pressPosition) < kDragThreshold * Screen::Height()) return;
      // Clearing `pressed` keeps `Release` from sending a second `OnPointerUp`, and clearing
      // `clickable` rules out the click.
      Deliver(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
      clickable = nullptr;
    }
    dragging = true;
  }
  Deliver(draggable, &DragHandler::OnDrag, event);
}

void PointerRouter::Track::Release() {
  // Does nothing unless a press is under way, so it may be called every frame, as happens while
  // the cursor is locked.
  if (!std::exchange(down, false)) return;
  Deliver(pressed, &PressHandler::OnPointerUp, event);
  // Compares receivers, not the topmost objects, so a release over another part of the same button
  // still clicks. If both are null, `Deliver` ignores the call.
  if (clickable == Receiver<ClickHandler>(Top())) Deliver(clickable, &ClickHandler::OnPointerClick, event);
}

PointerRouter::PointerRouter() {
  AtPhase(Phase::Pointer).Add([this] {
    RouteMouse();
    RouteFingers();
  });
}

void PointerRouter::RouteMouse() {
  // What has been hidden is entered anew when it comes back. A mouse at rest enters nothing, so that a menu opening
  // under it keeps its own selection.
  if (!mouse.hovered.empty() && !(mouse.Top() && mouse.Top()->IsActive())) mouse.Hover(nullptr);
  if (Screen::IsCursorLocked()) {
    // Leaving comes before the release, so a press that the lock interrupts ends without a click.
    mouse.Hover(nullptr);
    return mouse.Release();
  }
  const InputControl& button = Input::Mouse(MouseButton::Left);
  const float wheel = Input::MouseWheel();
  // The button is compared too, as a press or release often comes without movement.
  if (Input::MousePosition() == mouse.event.position && button.value == button.lastValue && wheel == 0) return;

  mouse.MoveTo(Input::MousePosition());
  if (wheel != 0) Bubble(mouse.Top(), &WheelHandler::OnWheel, wheel);
  // Comes before the press, so that the movement leading up to it is not taken as a drag, and
  // before the release, so that the last movement still counts.
  mouse.Drag();
  if (button.WasPressed()) {
    if (mouse.Top()) Input::ClaimMousePress();
    // Needed even with nothing under the mouse, to clear the focus. If press and release fall in
    // one frame, both run in order and the click arrives.
    mouse.Press();
  }
  if (button.WasReleased()) mouse.Release();
}

void PointerRouter::RouteFingers() {
  // A lifted finger leaves a frame late, so that what it tapped still counts it as inside when it reads the release.
  for (auto& [id, finger] : fingers) {
    if (!finger.down) finger.Hover(nullptr);
  }
  // Runs after the exits above, which need the track to know what was hovered.
  std::erase_if(fingers, [](const auto& entry) { return !entry.second.down; });
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Stationary) continue;
    Track& finger = fingers[touch.id];
    finger.MoveTo(touch.position);
    // A lift also passes through `Drag`, so its final movement is delivered before the release.
    touch.phase == TouchPhase::Began ? finger.Press() : finger.Drag();
    if (touch.phase == TouchPhase::Ended) finger.Release();
  }
}

}  // namespace vandrel
