#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace vandrel {

class Texture;

/// A rectangle with rounded corners: plain, or showing a sprite or a texture multiplied by the colour.
class Image : public Graphic {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };
  /// As `cornerRadius`: a pill or a disc.
  static constexpr float kRound = 1e6f;

  struct Shadow {
    Color color = kClear;
    Vec2 offset;
    float blur = 0;
  };

  SpritePtr sprite;
  /// What a camera draws, in place of a sprite.
  std::shared_ptr<Texture> texture;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepAspect = true;
  float cornerRadius = 0;
  /// Above 0, only a band that wide along the edge is drawn.
  float ringWidth = 0;
  /// Shades `color` towards this at the bottom edge.
  std::optional<Color> bottomColor;
  Shadow shadow;
  /// How much of it shows, in 0..1. `Clockwise` starts at the top.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  void Paint(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace vandrel
