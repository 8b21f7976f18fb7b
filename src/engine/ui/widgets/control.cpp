/*
 * Keeps the state that controls share: whether they accept input, which one has the focus, and how
 * their face is tinted. The focus is one reference for the whole process, so at most one control
 * has it.
 */
#include "engine/ui/widgets/control.h"

#include "engine/core/process_state.h"
#include "engine/ui/canvas.h"

namespace vandrel {
namespace {

constexpr Color kHoverTint = kWhite * 0.95f;
constexpr Color kHeldTint = kWhite * 0.82f;
constexpr Color kLockedTint = kWhite.WithAlpha(0.45f);

struct FocusState {
  Ref<Control> control;
};

}  // namespace

bool Control::IsInteractable() const {
  // Starts at the object itself; one locked group anywhere above is enough.
  for (Ref<Object> at = object; at; at = at->Parent()) {
    if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

Ref<Control> Control::Focused() { return ProcessState<FocusState>().control; }

void Control::ClearFocus() {
  // The reference is emptied before the call, so the old control already finds itself without
  // focus.
  if (const Ref<Control> old = std::exchange(ProcessState<FocusState>().control, nullptr)) old->OnFocusChanged(false);
}

void Control::Focus() {
  if (HasFocus()) return;
  ClearFocus();
  ProcessState<FocusState>().control = this;
  OnFocusChanged(true);
}

void Control::OnPointerDown(const PointerEvent&) {
  held = IsInteractable();
  if (held) Focus();
}

void Control::OnDisable() {
  // Resets the pointer state, so a control enabled again doesn't still look pressed.
  hovered = held = false;
  if (HasFocus()) ClearFocus();
}

void Control::OnLateFrame() {
  if (face) face->tint = !interactable ? kLockedTint : held ? kHeldTint : hovered ? kHoverTint : kWhite;
  UpdateLook();
}

}  // namespace vandrel
