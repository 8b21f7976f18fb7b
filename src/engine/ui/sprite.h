#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace vandrel {

/// A picture for widgets. Its pixels are made when first needed, and never change.
class Sprite {
 public:
  /// RGBA bytes, not premultiplied, the top row first.
  using Pixels = std::vector<uint8_t>;

  Sprite(int width, int height, std::function<Pixels()> paint)
      : width(width), height(height), paint(std::move(paint)) {}
  /// `colorAt` gets fractions of the picture from its bottom left.
  static Sprite Shaded(int width, int height, std::function<Color(Vec2)> colorAt);

  int Width() const { return width; }
  int Height() const { return height; }
  const Pixels& Bytes() const;
  /// Counted from the bottom left; clear outside the picture.
  Color Pixel(int x, int y) const;

 private:
  int width;
  int height;
  std::function<Pixels()> paint;
  mutable Pixels pixels;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace vandrel
