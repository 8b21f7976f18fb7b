#pragma once

#include "engine/ui/widgets/slider.h"

namespace vandrel {

/// Moves a tall child up and down behind its own rectangle, by drag, wheel or bar. Give its object a `UiClip`.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  /// Anchored to the top.
  Ref<UiRect> content;
  /// Optional. It holds the position, so setting its value scrolls.
  Ref<ScrollBar> bar;

  /// 1 at the top, 0 at the bottom.
  float Position() const { return bar ? bar->Value() : position; }
  void SetPosition(float value);
  /// Scrolls just enough to show all of `item`. It does so by itself for a control that gains the focus.
  void Reveal(const UiRect& item);

  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void OnLateFrame() override;
  /// How much taller the content is than the view.
  float Range() const;
  void ScrollBy(float units);

  float position = 1;
  Ref<Control> lastFocused;
};

}  // namespace vandrel
