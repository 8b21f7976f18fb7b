#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace vandrel {

class UiPainter;

/// Something drawn in its object's rectangle while it is enabled.
class Graphic : public Component {
 public:
  Color color;
  /// Multiplies `color`; controls use it to show hover and press.
  Color tint;
  /// Whether the pointer stops at its rectangle.
  bool catchesPointer = false;

  void SetAlpha(float alpha) { color.a = alpha; }
  virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;
};

}  // namespace vandrel
