/*
 * Divides a layout's area into cells for its children and works out how much room they need.
 * `Items` picks the children that take part; `Cells` expects such a list and answers one rectangle
 * per item in the same order. `Measure` counts the same gaps and padding as `Cells`, so a change
 * to one belongs in the other too.
 */
#include "engine/ui/layout.h"

#include "engine/core/enum.h"
#include "engine/ui/widget_tree.h"

namespace vandrel {
namespace {

// With its anchors apart, the item's length follows from its cell, so it has none of its own to
// ask for.
bool Spans(const UiRect& rect, int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

/// The room that `count` things in a line leave between them.
float Gaps(size_t count, float spacing) { return count > 1 ? (count - 1) * spacing : 0; }

}  // namespace

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    if (const Ref<UiRect> rect = child.Get<UiRect>(); rect && !rect->floating) items.push_back(rect.Get());
  }
  return items;
}

std::vector<Rect> StackLayout::Cells(std::span<UiRect* const> items, const Rect& area) const {
  const int along = ToInt(axis);
  const Rect inner{area.min + padding, area.max - padding};
  std::vector<float> lengths;
  // In 300 units with gaps of 10, items of 60 and 80 and one that spans leave 300 - 20 - 140 = 140
  // for the last. The result is negative when the items don't fit.
  float spare = inner.Size()[along] - Gaps(items.size(), spacing);
  int sharers = 0;
  for (const UiRect* item : items) {
    sharers += Spans(*item, along);
    spare -= lengths.emplace_back(Spans(*item, along) ? 0 : SizeIn(*item, inner.Size())[along]);
  }

  std::vector<Rect> cells;
  // Sharers use up the spare room, so there is nothing to gather. Otherwise 150 spare at 0.5 start
  // the line at 75; a negative spare makes it stick out at both ends.
  float start = sharers > 0 ? 0 : spare * gather;
  for (size_t i = 0; i < items.size(); ++i) {
    // Divides only for an item that spans, so `sharers` is at least 1 here.
    const float length = Spans(*items[i], along) ? Max(spare, 0) / sharers : lengths[i];
    Rect& cell = cells.emplace_back(inner);
    // Y points up, so a column is filled downwards from the top edge.
    cell.min[along] = axis == UiAxis::Horizontal ? inner.min.x + start : inner.max.y - start - length;
    cell.max[along] = cell.min[along] + length;
    start += length + spacing;
  }
  return cells;
}

// Lengths add up along the axis and the widest item decides across it. A column of 60 by 20 and 80
// by 30 with spacing 10 and padding 5 needs 90 by 70.
Vec2 StackLayout::Measure(Vec2 available) const {
  const int along = ToInt(axis), across = 1 - along;
  const std::vector<UiRect*> items = Items();
  Vec2 needed;
  needed[along] = Gaps(items.size(), spacing);
  for (const UiRect* item : items) {
    const Vec2 size = SizeIn(*item, available - padding * 2);
    needed[along] += size[along];
    needed[across] = Max(needed[across], size[across]);
  }
  return needed + padding * 2;
}

std::vector<Rect> GridLayout::Cells(std::span<UiRect* const> items, const Rect& area) const {
  Vec2 size = cellSize;
  // 320 wide with padding 10, spacing 15 and 3 columns gives (320 - 20 - 30) / 3 = 90. `columns`
  // must be at least 1.
  if (size.x == 0) size.x = (area.Size().x - 2 * padding.x - Gaps(columns, spacing)) / columns;
  std::vector<Rect> cells;
  for (int i = 0; i < std::ssize(items); ++i) {
    // The whole-number remainder and quotient must be taken before the float product: item 4 of 3
    // columns is in column 1, row 1.
    const Vec2 corner{area.min.x + padding.x + i % columns * (size.x + spacing),
                      area.max.y - padding.y - i / columns * (size.y + spacing) - size.y};
    cells.push_back({corner, corner + size});
  }
  return cells;
}

Vec2 GridLayout::Measure(Vec2) const {
  // Rounds up, so that 7 items in 3 columns need 3 rows.
  const size_t rows = (Items().size() + columns - 1) / columns;
  return Vec2(columns, rows) * cellSize + Vec2(Gaps(columns, spacing), Gaps(rows, spacing)) + padding * 2;
}

}  // namespace vandrel
