#pragma once

#include "engine/ui/widgets/button.h"

namespace vandrel {

/// One entry of a menu. The `SelectableButtonManager` selects it, and OK, a click or a tap then chooses it.
class SelectableButton : public Component, public HoverHandler {
 public:
  /// Shown while it is selected; optional.
  Ref<Object> selectedMark;
  Event<> ChoosedEvent;
  bool IsPointerIn = false;
  // How far each direction moves the selection along the menu's list.
  int nextUp = -1;
  int nextDown = 1;
  int nextLeft = 0;
  int nextRight = 0;

  /// The widget on the same object, if there is one.
  Ref<Control> button() const { return object.Get<Control>(); }
  void Select();
  void Deselect();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { IsPointerIn = false; }
  /// Each frame while it is selected.
  virtual void UpdateInput();
};

}  // namespace vandrel
