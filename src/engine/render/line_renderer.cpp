/*
 * Turns the points of a line or a trail into ribbons for the draw list. A trail lays its marks in
 * `OnLateFrame`, oldest first, and drops them from the front as they expire; `WorldBounds` and
 * `Submit` only read them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace vandrel {
namespace {

// Half the width goes on each side, as the band is centred on its points.
Bounds Widened(Bounds bounds, float width) { return {bounds.min - width / 2, bounds.max + width / 2}; }

}  // namespace

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (Vec3 point : points) bounds.Include(InWorld(point));
  return Widened(bounds, Max(startWidth, endWidth));
}

void LineRenderer::Submit(DrawList& list) const {
  std::vector<RibbonPoint> ribbon;
  for (Vec3 point : points) {
    // The ribbon's size is still the index of this point: the third of five gets 2 / 4 = 0.5.
    const float along = InverseLerp(0, points.size() - 1.f, ribbon.size());
    ribbon.push_back({InWorld(point), Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along) * tint});
  }
  list.AddRibbon(ribbon, MaterialFor(0));
}

void TrailRenderer::OnDisable() {
  EffectRenderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  while (!marks.empty() && Time::Now() - marks.front().laidAt > time) marks.pop_front();
  // The exchange must come first in the condition, so that `wasEmitting` is updated even when
  // there are no marks.
  const bool continues = std::exchange(wasEmitting, emitting) && !marks.empty();
  // A new piece gets its first mark at once, whatever the distance.
  if (emitting && (!continues || Distance(marks.back().position, object.Position()) >= spacing)) {
    marks.push_back({object.Position(), object.Up(), Time::Now(), !continues});
  }
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Mark& mark : marks) bounds.Include(mark.position);
  // `Submit` draws the band on to the object itself, beyond the last mark.
  if (emitting && !marks.empty()) bounds.Include(object.Position());
  return Widened(bounds, Max(startWidth, endWidth));
}

void TrailRenderer::Submit(DrawList& list) const {
  std::vector<RibbonPoint> ribbon;
  // `age` runs from 0 when laid to 1 when expired.
  const auto extend = [&](Vec3 position, Vec3 up, float age) {
    ribbon.push_back({position, Lerp(startWidth, endWidth, age), color.Evaluate(age) * tint, flat ? up : kZero});
  };
  for (const Mark& mark : marks) {
    // Hands over the finished piece and starts an empty one, which leaves the gap. At the very
    // first mark the ribbon handed over is empty.
    if (mark.startsPiece) list.AddRibbon(std::exchange(ribbon, {}), MaterialFor(0));
    extend(mark.position, mark.up, InverseLerp(0, time, Time::Now() - mark.laidAt));
  }
  // Checking `wasEmitting` too avoids bridging a gap when emission was switched on after the last
  // `OnLateFrame`.
  if (emitting && wasEmitting && !IsZero(marks.back().position - object.Position())) {
    extend(object.Position(), object.Up(), 0);
  }
  list.AddRibbon(ribbon, MaterialFor(0));
}

}  // namespace vandrel
