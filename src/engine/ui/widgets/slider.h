#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widgets/control.h"

namespace vandrel {

/// A value set by pressing or dragging along a track. It rises to the right, or upwards.
class Slider : public Control, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  UiAxis axis = UiAxis::Horizontal;
  /// The span that stands for the range; its own rectangle when null. It is the parent of the other two.
  Ref<UiRect> track;
  /// Stretched from the start of the track to the value.
  Ref<UiRect> fill;
  Ref<UiRect> handle;
  /// The share of the track that the handle covers, as on a scroll bar.
  float handleShare = 0;
  /// Raised by any change, also one made by code.
  Event<float> changed;

  float Value() const { return Clamp(value, minValue, maxValue); }
  /// Clamps to the range.
  void SetValue(float wanted);
  void SetValueSilently(float wanted) { value = Clamp(wanted, minValue, maxValue); }
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void UpdateLook() override;

  float value = 0;
};

/// The slider beside a `ScrollView`: 1 at the top, 0 at the bottom.
class ScrollBar : public Slider {
 public:
  ScrollBar() {
    axis = UiAxis::Vertical;
    SetValueSilently(1);
  }
};

}  // namespace vandrel
