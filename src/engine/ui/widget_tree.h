#pragma once

// How the toolkit itself finds where widgets lie. Nothing is stored: a walk lays the tree out as it goes.

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

namespace vandrel {

/// An object's rectangle, and the way from the space around its pivot to its canvas, whose origin is its bottom left.
struct WidgetBox {
  Rect rect;
  Mat4 toCanvas;

  Vec2 ToCanvas(Vec2 local) const { return Vec2(TransformPoint(toCanvas, Vec3(local, 0))); }
  /// Nothing when the box has been scaled flat.
  std::optional<Vec2> ToLocal(Vec2 canvasPoint) const;
  /// The upright rectangle around it.
  Rect CanvasRect() const;
};

/// A box with what the objects above it hand down.
struct WidgetView : WidgetBox {
  float alpha = 1;
  bool blocksPointer = true;
  std::optional<Rect> clip;
};

/// The topmost canvas above or on `object`.
Ref<Canvas> RootCanvas(const Object& object);
WidgetBox BoxOf(const Object& object);
/// Its size in `cell`, with `kFit` worked out.
Vec2 SizeIn(const UiRect& rect, Vec2 cell);

/// The enabled root canvases on the screen or in the world, in drawing order.
Refs<Canvas> ShownCanvases(bool onScreen);
/// Visits the active objects of a root canvas in drawing order.
void WalkCanvas(const Canvas& canvas, const std::function<void(Object&, const WidgetView&)>& visit);

}  // namespace vandrel
