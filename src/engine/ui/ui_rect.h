#pragma once

// Widgets are components on ordinary objects below a `Canvas`. Lengths are canvas units, with y up.

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace vandrel {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// As a width or height: as much as the object's text or layout needs.
inline constexpr float kFit = kInfinity;

/// Where a widget lies in its parent. The default fills it.
struct Place {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  /// The point that `position` places, and about which the object turns and scales.
  Vec2 pivot = Anchor::Center;
  Vec2 position;
  /// Added to the span between the anchors.
  Vec2 size;

  /// Puts its own `anchor` point `offset` from the parent's. A width or height of 0 spans the parent.
  static Place At(Vec2 anchor, Vec2 offset, Vec2 size);
  /// In the middle of the parent, or of its cell in a layout. A width or height of 0 spans it.
  static Place Sized(float width, float height) { return At(Anchor::Center, {}, {width, height}); }
  static Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
  static Place Inset(float left, float top, float right, float bottom);
};

/// An object's rectangle. The object's local position is its offset from the anchors, so moving, turning, scaling or
/// tweening the object works at any screen size; its world position means nothing, ask `ScreenPosition` instead.
/// An object without one fills its parent.
class UiRect : public Component {
 public:
  explicit UiRect(const Place& place = {}) { SetPlace(place); }

  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 size;
  /// Left out of the parent's layout.
  bool floating = false;

  void SetPlace(const Place& place);
  Vec2 Position() const { return Vec2(object.LocalPosition()); }
  void SetPosition(Vec2 offset) { object.SetLocalPosition(Vec3(offset, 0)); }

  /// As laid out now, around the pivot.
  Rect LocalRect() const;
  // On a screen canvas, in pixels from the bottom left.
  Rect ScreenRect() const;
  /// Of the pivot.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 pixels);
  /// Where a screen point lies: (0, 0) at the bottom left corner, (1, 1) at the top right.
  Vec2 FractionAt(Vec2 pixels) const;
};

/// A new child of `parent` with a rectangle.
UiRect& AddRect(Object& parent, std::string name, const Place& place = {});

/// What gives `kFit` its length.
class UiContent {
 public:
  /// The size it needs, given the other length of `available`, which is `kFit` where it is free.
  virtual Vec2 Measure(Vec2 available) const = 0;

 protected:
  ~UiContent() = default;
};

}  // namespace vandrel
