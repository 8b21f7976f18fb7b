#pragma once

#include "packages/touch/touch_button.h"

namespace vandrel {

/// A touch button that latches: one tap holds its control down, and the next lets it go.
class TouchToggleControl : public TouchButton {
 public:
  void Finish() { SetPressed(false); }

 private:
  void OnGrab(const Touch&) override { SetPressed(!IsPressed()); }
  void OnLetGo() override {}
};

}  // namespace vandrel
