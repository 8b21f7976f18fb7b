#pragma once

#include <vector>

#include "content/art/palette.h"
#include "engine/ui/sprite.h"

namespace vandrel {

using Points = std::vector<Vec2>;

/// A flat picture made of shapes, each over the ones before. The page is 100 x 100 with y down, unless `ToSprite` is
/// given another. The ink starts white, so that an image's colour decides a one-colour icon's.
///
///     Drawing().Disc({50, 50}, 40).Erase().Line({{30, 50}, {70, 50}}, 12);
class Drawing {
 public:
  Drawing& Ink(Color color);
  /// The next shapes cut holes, until `Ink` is called.
  Drawing& Erase();
  /// The next shapes go under all that is there, and so show through its holes.
  Drawing& InkBehind(Color color);
  /// The next shapes also appear reflected in the line x = 50.
  Drawing& Mirror(bool on = true);

  /// `rounding` grows the polygon by that much, which rounds its corners.
  Drawing& Fill(Points polygon, float rounding = 0);
  Drawing& Line(Points path, float width);
  Drawing& Box(Vec2 min, Vec2 max, float radius = 0);
  Drawing& Disc(Vec2 centre, float radius) { return Line({centre}, 2 * radius); }
  Drawing& Oval(Vec2 centre, Vec2 radii, float degrees = 0);
  Drawing& Ring(Vec2 centre, float radius, float width) { return Arc(centre, radius, 0, 360, width); }
  /// Angles run clockwise from the top.
  Drawing& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
  /// Another drawing, its (50, 50) at `centre`, multiplied by the ink. Its holes cut this one too.
  Drawing& Stamp(const Drawing& other, Vec2 centre = {50, 50}, float scale = 1, float degrees = 0);

  /// `pixels` wide.
  Sprite ToSprite(int pixels = 128, Vec2 page = {100, 100}) const;

 private:
  enum class Blend { Over, Behind, Erase };

  struct Shape {
    Points points;
    bool filled;
    /// How far it extends beyond its points' outline.
    float reach;
    Color color;
    Blend blend;
  };

  Drawing& Add(Points points, bool filled, float reach);
  Sprite::Pixels Rasterise(int width, int height, float scale) const;

  std::vector<Shape> shapes;
  Color ink = kWhite;
  Blend blend = Blend::Over;
  bool mirrored = false;
};

/// A curve that cuts the corners of `points`; a point given twice stays sharp.
Points Smooth(Points points, bool closed = true);
/// A star or a cog: points at the two radii in turn, the first straight up.
Points StarPoints(Vec2 centre, int tips, float outer, float inner);
/// The point at that distance and angle, clockwise from the top.
Vec2 Around(Vec2 centre, float radius, float degrees);

}  // namespace vandrel
