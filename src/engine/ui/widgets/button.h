/*
 * Turns a pointer click into `clicked`, but only while the control is interactable.
 */
#pragma once

#include "engine/ui/widgets/control.h"

namespace vandrel {

class Button : public Control, public ClickHandler {
 public:
  Event<> clicked;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) clicked();
  }
};

}  // namespace vandrel
