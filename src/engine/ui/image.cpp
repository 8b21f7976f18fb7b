/*
 * Draws an image as up to two shapes, the shadow and then the picture itself. The shape's box
 * describes the whole picture, while a separate polygon says which part of it is covered. A
 * partial fill thus cuts the picture off instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/ui_painter.h"

namespace vandrel {
namespace {

/// Room around a shape for its smoothed edge.
constexpr float kEdge = 1.5f;

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

// The smaller ratio wins: a 50 by 50 shape in a 200 by 100 rectangle has ratios 4 and 2, and
// becomes 100 by 100 in the middle.
Rect FittedInto(const Rect& rect, Vec2 shape) {
  const Vec2 ratio = rect.Size() / shape, half = shape * Min(ratio.x, ratio.y) / 2;
  return {rect.Center() - half, rect.Center() + half};
}

std::vector<Vec2> Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A fan from the middle of `rect` through that share of a turn.
std::vector<Vec2> Sector(const Rect& rect, float share) {
  // Turn 0 points up and 0.25 to the right. Dividing by the larger component pushes the direction
  // out to the rectangle's edge: turn 0.125 lands exactly on the top right corner.
  const auto edgeAt = [&](float turn) {
    const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return rect.Center() + rect.Size() / 2 * direction / Max(std::abs(direction.x), std::abs(direction.y));
  };
  std::vector<Vec2> fan{rect.Center(), edgeAt(0)};
  // The corners lie at 0.125, 0.375, 0.625 and 0.875. Those passed need a point of their own, or
  // the outline would cut straight across them.
  for (float corner = 0.125f; corner < share; corner += 0.25f) fan.push_back(edgeAt(corner));
  fan.push_back(edgeAt(share));
  return fan;
}

std::vector<Vec2> ShownPart(const Rect& rect, Image::Fill fill, float amount) {
  // The margin stays on all sides but the one where the fill ends. 100 units filled to 0.25 from
  // the left run from -1.5 to 25.
  Rect part = Grown(rect, kEdge);
  if (amount >= 1) return Corners(part);
  const Vec2 length = rect.Size() * amount;
  switch (fill) {
    case Image::Fill::FromLeft:
      part.max.x = rect.min.x + length.x;
      break;
    case Image::Fill::FromRight:
      part.min.x = rect.max.x - length.x;
      break;
    case Image::Fill::FromBottom:
      part.max.y = rect.min.y + length.y;
      break;
    case Image::Fill::FromTop:
      part.min.y = rect.max.y - length.y;
      break;
    case Image::Fill::Clockwise:
      return Sector(part, amount);
  }
  return Corners(part);
}

}  // namespace

void Image::Paint(UiPainter& painter, const Rect& rect) const {
  if (fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const Rect box = sprite && keepAspect ? FittedInto(rect, Vec2(sprite->Width(), sprite->Height())) : rect;
  // Caps `kRound` and other large values at half the shorter side: 80 by 30 gets at most 15.
  const float radius = Min(cornerRadius, Min(box.Size().x, box.Size().y) / 2);

  // Comes first so that the picture covers it. It has the whole box's outline whatever the fill,
  // and fades with the image's own alpha.
  if (shadow.color.a > 0) {
    const Rect behind{box.min + shadow.offset, box.max + shadow.offset};
    const Color shade = shadow.color.WithAlpha(shadow.color.a * color.a * tint.a);
    painter.Shape({.box = behind, .radius = radius, .blur = shadow.blur, .top = shade, .bottom = shade},
                  Corners(Grown(behind, shadow.blur + kEdge)));
  }
  // Takes on the alpha of `color`, so that `SetAlpha` fades both ends of the gradient.
  const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
  painter.Shape({box, radius, ringWidth, 0, color * tint, bottom * tint, sprite, texture},
                ShownPart(box, fill, fillAmount));
}

}  // namespace vandrel
