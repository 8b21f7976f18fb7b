#pragma once

#include <span>

#include "engine/ui/ui_rect.h"

namespace vandrel {

enum class UiAxis { Horizontal, Vertical };

/// Gives each active child with a `UiRect` a cell, in which the child's own anchors then place it.
class Layout : public Component, public UiContent {
 public:
  /// Left and right; top and bottom.
  Vec2 padding;
  float spacing = 0;

  /// The children that take part, in order.
  std::vector<UiRect*> Items() const;
  virtual std::vector<Rect> Cells(std::span<UiRect* const> items, const Rect& area) const = 0;
};

/// A row from the left or a column from the top. Children that span their parent along it share what the others leave.
class StackLayout : public Layout {
 public:
  UiAxis axis = UiAxis::Vertical;
  /// Where the children gather when there is room to spare: 0 at the start, 1 at the end.
  float gather = 0.5f;

  std::vector<Rect> Cells(std::span<UiRect* const> items, const Rect& area) const override;
  Vec2 Measure(Vec2 available) const override;
};

/// Rows of equal cells from the top left.
class GridLayout : public Layout {
 public:
  int columns = 2;
  /// A width of 0 shares the width out.
  Vec2 cellSize{0, 60};

  std::vector<Rect> Cells(std::span<UiRect* const> items, const Rect& area) const override;
  Vec2 Measure(Vec2 available) const override;
};

}  // namespace vandrel
