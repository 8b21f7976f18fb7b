#pragma once

#include "engine/ui/ui_rect.h"

namespace vandrel {

/// The root of a tree of widgets, which are drawn parents first, in sibling order. Disabling it hides them and takes
/// them away from the pointer. One below another canvas is only such a switch.
class Canvas : public Component {
 public:
  Canvas();

  enum class Mode {
    /// Over the picture, scaled so that `referenceSize` just fits the screen; the canvas covers all of the screen.
    Screen,
    /// In the world at its object, `referenceSize` large, and read by someone looking along the object's forward.
    World,
    /// The same, but turned to the camera.
    Billboard,
  };

  Mode mode = Mode::Screen;
  Vec2 referenceSize{1280, 720};
  /// Higher screen canvases are drawn later and get the pointer first.
  int order = 0;
  // In the world only.
  float metresPerUnit = 0.01f;
  float drawDistance = 120;

  /// Pixels per unit on the screen.
  float ScaleFactor() const;
  Vec2 Size() const;
};

/// Fades or locks the widgets on and below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// Whether the controls respond.
  bool interactable = true;
  /// Whether the pointer sees the widgets at all.
  bool blocksPointer = true;
};

/// Cuts what is below its object to the object's rectangle, on a screen canvas.
class UiClip : public Component {};

}  // namespace vandrel
