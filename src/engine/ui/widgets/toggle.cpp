/*
 * Holds one on/off state and shows one of two marks; only a real change through `SetOn` raises
 * `changed`, after the marks are switched.
 */
#include "engine/ui/widgets/toggle.h"

namespace vandrel {

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnSilently(value);
  changed(value);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  UpdateLook();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!on);
}

void Toggle::UpdateLook() {
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

}  // namespace vandrel
