/*
 * Works out widget rectangles in two directions. `BoxOf` climbs from one object to its root canvas
 * and comes back down, while `WalkCanvas` goes through a whole tree and hands each visitor a box
 * with its inherited alpha, pointer blocking and clip. Both place children through `ChildCells`
 * and `BoxIn`, so they agree on where a widget lies. `SizeIn` settles the size, and may ask the
 * widget's content for it.
 */
#include "engine/ui/widget_tree.h"

#include "engine/core/find.h"
#include "engine/ui/layout.h"

namespace vandrel {
namespace {

using Visit = std::function<void(Object&, const WidgetView&)>;

WidgetBox RootBox(const Canvas& canvas) {
  const Vec2 half = canvas.Size() / 2;
  // The rectangle is centred on its pivot and then moved by half its size, which puts the canvas's
  // origin at its bottom left.
  return {{-half, half}, Compose(Vec3(half, 0), {})};
}

WidgetBox BoxIn(const WidgetBox& parent, const Rect& cell, const Object& child) {
  Vec2 origin = cell.Center(), size = cell.Size(), pivot = Anchor::Center;
  if (const Ref<UiRect> rect = child.Get<UiRect>()) {
    pivot = rect->pivot;
    // The object's own pivot picks the point between the anchors from which its position counts.
    origin = cell.min + cell.Size() * glm::mix(rect->anchorMin, rect->anchorMax, pivot);
    size = SizeIn(*rect, cell.Size());
  }
  const Vec3 position(origin + Vec2(child.LocalPosition()), 0);
  // Local space has its origin at the pivot: a width of 100 with a pivot of 0.25 runs from -25 to
  // 75. Turning and scaling therefore happen about that point.
  return {{-size * pivot, size * (1.f - pivot)},
          parent.toCanvas * Compose(position, child.LocalRotation(), child.LocalScale())};
}

/// The part of a parent that each of its children is placed in.
class ChildCells {
 public:
  ChildCells(const Object& parent, const Rect& area) : area(area) {
    const Ref<Layout> layout = parent.Get<Layout>();
    if (!layout) return;
    items = layout->Items();
    cells = layout->Cells(items, area);
  }

  const Rect& Of(const Object& child) const {
    // `items` and `cells` run in parallel. A child that the layout doesn't list gets the whole
    // area, as do all children where there is no layout.
    const auto item = std::ranges::find(items, &child, [](UiRect* rect) { return &rect->object; });
    return item == items.end() ? area : cells[item - items.begin()];
  }

 private:
  Rect area;
  std::vector<UiRect*> items;
  std::vector<Rect> cells;
};

void Walk(Object& object, WidgetView view, const Visit& visit) {
  // A disabled canvas hides everything below it, nested ones included.
  if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && !canvas->Enabled()) return;
  if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) {
    view.alpha *= group->alpha;
    // Once a group lets the pointer through, no group below it can block the pointer again.
    view.blocksPointer &= group->blocksPointer;
  }
  visit(object, view);
  if (object.ChildCount() == 0) return;

  // Set after the visit, so a clip affects the children but not the object itself. Clips only ever
  // narrow on the way down: each is cut to the one outside it. A turned clip counts as its upright
  // rectangle.
  if (object.Get<UiClip>()) {
    const Rect own = view.CanvasRect(), outer = view.clip.value_or(own);
    view.clip = Rect{glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
  }
  const ChildCells cells(object, view.rect);
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (!child.IsActive()) continue;
    WidgetView inner = view;
    // Replaces only the box; alpha, pointer blocking and clip carry over from the parent.
    static_cast<WidgetBox&>(inner) = BoxIn(view, cells.Of(child), child);
    Walk(child, inner, visit);
  }
}

}  // namespace

std::optional<Vec2> WidgetBox::ToLocal(Vec2 canvasPoint) const {
  const glm::mat2 axes{Vec2(toCanvas[0]), Vec2(toCanvas[1])};
  if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
  return glm::inverse(axes) * (canvasPoint - Vec2(toCanvas[3]));
}

Rect WidgetBox::CanvasRect() const {
  const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(toCanvas);
  return {Vec2(bounds.min), Vec2(bounds.max)};
}

Ref<Canvas> RootCanvas(const Object& object) {
  const Ref<Canvas> above = object.Parent() ? RootCanvas(*object.Parent()) : nullptr;
  return above ? above : object.Get<Canvas>();
}

// Each level lays out its parent's children again, so the cost grows with depth. Unlike the walk,
// it doesn't ask whether objects are active.
WidgetBox BoxOf(const Object& object) {
  const Ref<Canvas> canvas = RootCanvas(object);
  if (canvas && &canvas->object == &object) return RootBox(*canvas);
  const Ref<Object> parent = object.Parent();
  if (!parent) return BoxIn({}, {}, object);
  const WidgetBox outer = BoxOf(*parent);
  return BoxIn(outer, ChildCells(*parent, outer.rect).Of(object), object);
}

Vec2 SizeIn(const UiRect& rect, Vec2 cell) {
  Vec2 size = rect.size;
  for (int axis : {0, 1}) {
    const float span = rect.anchorMax[axis] - rect.anchorMin[axis];
    // Skipped for a span of 0, because 0 times an infinite cell would be NaN. A stretched length
    // in an infinite cell becomes infinite, and so counts as `kFit`.
    if (span != 0) size[axis] += span * cell[axis];
  }
  if (size.x == kFit || size.y == kFit) {
    const Ref<UiContent> content = rect.object.Get<UiContent>();
    // For a size of (200, `kFit`), the content is asked what it needs at a width of 200, and only
    // the height is taken from its answer.
    const Vec2 needed = content ? content->Measure(size) : Vec2();
    size = {size.x == kFit ? needed.x : size.x, size.y == kFit ? needed.y : size.y};
  }
  // Margins wider than the cell give 0, not a negative size.
  return glm::max(size, Vec2());
}

Refs<Canvas> ShownCanvases(bool onScreen) {
  Refs<Canvas> canvases = FindAll<Canvas>();
  std::erase_if(canvases, [&](const Ref<Canvas>& canvas) {
    // Nested canvases are left out, as the walk of their root reaches them.
    return !canvas->Enabled() || (canvas->mode == Canvas::Mode::Screen) != onScreen ||
           RootCanvas(canvas->object) != canvas;
  });
  // Canvases of equal `order` keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
  return canvases;
}

void WalkCanvas(const Canvas& canvas, const Visit& visit) { Walk(canvas.object, {RootBox(canvas)}, visit); }

}  // namespace vandrel
