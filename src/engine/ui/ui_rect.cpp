/*
 * Translates between places in a parent, canvas units and screen pixels. The box of a widget is
 * worked out afresh by `BoxOf` on each call, and the root canvas gives the scale to pixels, or 1
 * where there is no canvas.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

float PixelsPerUnit(const Object& object) {
  const Ref<Canvas> canvas = RootCanvas(object);
  return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace

Place Place::At(Vec2 anchor, Vec2 offset, Vec2 size) {
  Place place{anchor, anchor, anchor, offset, size};
  for (int axis : {0, 1}) {
    // A length of 0 becomes a stretch: a size of (0, 40) at `Anchor::Top` spans the parent's width
    // and stays 40 high at its top.
    if (size[axis] != 0) continue;
    place.anchorMin[axis] = 0;
    place.anchorMax[axis] = 1;
  }
  return place;
}

Place Place::Inset(float left, float top, float right, float bottom) {
  // Margins of 10 left and 30 right give a width of -40 and a shift of -10: in a parent 200 wide,
  // the widget runs from 10 to 170.
  return {.position = Vec2(left - right, bottom - top) / 2, .size = -Vec2(left + right, top + bottom)};
}

void UiRect::SetPlace(const Place& place) {
  anchorMin = place.anchorMin;
  anchorMax = place.anchorMax;
  pivot = place.pivot;
  size = place.size;
  SetPosition(place.position);
}

Rect UiRect::LocalRect() const { return BoxOf(object).rect; }

Rect UiRect::ScreenRect() const {
  const Rect rect = BoxOf(object).CanvasRect();
  const float scale = PixelsPerUnit(object);
  return {rect.min * scale, rect.max * scale};
}

Vec2 UiRect::ScreenPosition() const { return BoxOf(object).ToCanvas({}) * PixelsPerUnit(object); }

void UiRect::SetScreenPosition(Vec2 pixels) {
  if (!object.Parent()) return;
  const WidgetBox parent = BoxOf(*object.Parent());
  const auto from = parent.ToLocal(BoxOf(object).ToCanvas({})), to = parent.ToLocal(pixels / PixelsPerUnit(object));
  // Both points are taken in the parent's space, where the local position is measured, so only
  // their difference counts and the anchors drop out. Under a parent scaled flat, nothing moves.
  if (from && to) SetPosition(Position() + *to - *from);
}

Vec2 UiRect::FractionAt(Vec2 pixels) const {
  const WidgetBox box = BoxOf(object);
  // The result is not clamped, so points outside fall below 0 or above 1. A flat box gives (0, 0),
  // and the least size prevents a division by zero.
  const Vec2 local = box.ToLocal(pixels / PixelsPerUnit(object)).value_or(box.rect.min);
  return (local - box.rect.min) / glm::max(box.rect.Size(), Vec2(1e-3f));
}

UiRect& AddRect(Object& parent, std::string name, const Place& place) {
  Object& child = parent.AddChild(std::move(name));
  child.SetLayer(Layer::UI);
  return child.Add<UiRect>(place);
}

}  // namespace vandrel
