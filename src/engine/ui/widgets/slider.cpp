/*
 * Maps a pointer position on the track to a value and the value back to anchors. Both ways allow
 * for the handle's size, so the handle's centre lands under the pointer.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/core/enum.h"

namespace vandrel {

void Slider::SetValue(float wanted) {
  const float before = Value();
  SetValueSilently(wanted);
  if (value != before) changed(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable() || handleShare >= 1) return;
  const float along = (track ? track : object.Get<UiRect>())->FractionAt(event.position)[ToInt(axis)];
  // With a share of 0.2 the centre can travel from 0.1 to 0.9, so a press at 0.3 means a quarter
  // of the range. `UpdateLook` then spans the handle from 0.2 to 0.4.
  SetValue(Lerp(minValue, maxValue, InverseLerp(handleShare / 2, 1 - handleShare / 2, along)));
}

void Slider::UpdateLook() {
  const int along = ToInt(axis);
  if (fill) {
    fill->anchorMin[along] = 0;
    fill->anchorMax[along] = Fraction();
  }
  if (handle) {
    handle->anchorMin[along] = Fraction() * (1 - handleShare);
    handle->anchorMax[along] = handle->anchorMin[along] + handleShare;
  }
}

}  // namespace vandrel
