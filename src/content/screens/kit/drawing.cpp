/*
 * Records shapes as points with a reach, an ink and a blend, and turns them into pixels when a
 * sprite asks for them. Lines, discs, boxes, ovals and arcs all end in `Add`, while `Stamp` copies
 * finished shapes from another drawing. `Rasterise` then paints the list in order, with `Coverage`
 * giving the share of each pixel that a shape takes. Ink, blend and mirroring are state that
 * affects later calls, so the order of calls matters.
 */
#include "content/screens/kit/drawing.h"

namespace vandrel {
namespace {

constexpr Vec2 kPageCentre{50, 50};
constexpr float kArcStep = 10;
constexpr int kSmoothingPasses = 3;

// With y down, a positive angle turns clockwise on the page.
Vec2 Turned(Vec2 v, float degrees) {
  const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// How much of each pixel one shape covers. Only the pixels near an edge have their distance taken.
class Coverage {
 public:
  Coverage(const Points& points, bool filled, float reach, glm::ivec2 picture) : reach(reach) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& point : points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    // The extra pixel leaves room for the soft edge. Clamping `end` to at least `begin` gives a
    // shape outside the picture an empty box instead of a negative size.
    begin = glm::clamp(glm::ivec2(glm::floor(low - reach - 1.f)), glm::ivec2(), picture);
    end = glm::clamp(glm::ivec2(glm::ceil(high + reach + 1.f)), begin, picture);
    // Pixels that no edge comes near keep infinity. `FlipInside` makes it negative within a filled
    // shape, and `At` clamps the two cases to 0 and 1.
    outside.assign((end.x - begin.x) * (end.y - begin.y), kInfinity);

    for (size_t i = 0; i < points.size(); ++i) {
      // A filled outline closes back to its first point. An open path ends with an edge from its
      // last point to itself, which is what lets a single point become a disc.
      MeasureFrom(points[i], i + 1 < points.size() ? points[i + 1] : filled ? points[0] : points[i]);
    }
    for (int y = begin.y; filled && y < end.y; ++y) FlipInside(points, y);
  }

  // The edge is a ramp one pixel wide: with a reach of 6, a distance of 5.5 gives 1, 6 gives 0.5
  // and 6.5 gives 0.
  float At(int x, int y) { return Clamp01(0.5f + reach - Outside(x, y)); }

  glm::ivec2 begin;
  glm::ivec2 end;

 private:
  float& Outside(int x, int y) { return outside[(y - begin.y) * (end.x - begin.x) + x - begin.x]; }

  void MeasureFrom(Vec2 a, Vec2 b) {
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(glm::min(a, b) - reach - 1.f)), begin);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(glm::max(a, b) + reach + 1.f)), end);
    // The lower bound avoids dividing by zero when both ends are the same point.
    const Vec2 edge = b - a, along = edge / Max(SquaredLength(edge), 1e-6f);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - a;
        Outside(x, y) = Min(Outside(x, y), Length(offset - edge * Clamp01(Dot(offset, along))));
      }
    }
  }

  // Negates the distances inside the polygon along one row of pixel centres, by the even-odd rule:
  // where an outline overlaps itself twice, the overlap counts as outside.
  void FlipInside(const Points& points, int y) {
    const float row = y + 0.5f;
    std::vector<float> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      // Counting one end and not the other makes a corner that lies exactly on the row count
      // correctly. It also skips level edges, so the division never meets zero.
      if ((a.y < row) != (b.y < row)) crossings.push_back(a.x + (b.x - a.x) * (row - a.y) / (b.y - a.y));
    }
    std::ranges::sort(crossings);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A pixel belongs to the span if its centre does: crossings at 2.3 and 5.7 flip pixels 2 to
      // 5.
      const int stop = std::min(CeilToInt(crossings[i + 1] - 0.5f), end.x);
      for (int x = std::max(CeilToInt(crossings[i] - 0.5f), begin.x); x < stop; ++x) Outside(x, y) *= -1;
    }
  }

  float reach;
  std::vector<float> outside;
};

}  // namespace

Drawing& Drawing::Ink(Color color) {
  ink = color;
  blend = Blend::Over;
  return *this;
}

Drawing& Drawing::InkBehind(Color color) {
  ink = color;
  blend = Blend::Behind;
  return *this;
}

Drawing& Drawing::Erase() {
  blend = Blend::Erase;
  return *this;
}

Drawing& Drawing::Mirror(bool on) {
  mirrored = on;
  return *this;
}

Drawing& Drawing::Add(Points points, bool filled, float reach) {
  if (points.empty()) return *this;
  shapes.push_back({points, filled, reach, ink, blend});
  if (!mirrored) return *this;
  // The first copy is already stored, so the points can be reflected in place: x = 30 becomes 70.
  for (Vec2& point : points) point.x = 2 * kPageCentre.x - point.x;
  shapes.push_back({std::move(points), filled, reach, ink, blend});
  return *this;
}

Drawing& Drawing::Fill(Points polygon, float rounding) { return Add(std::move(polygon), true, rounding); }

Drawing& Drawing::Line(Points path, float width) { return Add(std::move(path), false, width / 2); }

// The corners move in by `radius` and the rounding grows them back, so the box still ends at `min`
// and `max`. From 10 to 90 with a radius of 8, the polygon runs from 18 to 82.
Drawing& Drawing::Box(Vec2 min, Vec2 max, float radius) {
  min += radius;
  max -= radius;
  return Fill({min, {max.x, min.y}, max, {min.x, max.y}}, radius);
}

Drawing& Drawing::Oval(Vec2 centre, Vec2 radii, float degrees) {
  Points outline;
  // Scaling comes before turning, so the radii follow the oval's own axes.
  for (float at = 0; at < 360; at += kArcStep) outline.push_back(centre + Turned(Around({}, 1, at) * radii, degrees));
  return Fill(std::move(outline));
}

Drawing& Drawing::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  // At least one step, since the count is divided by below. An arc from 280 to 345 degrees takes 7
  // steps of about 9.3 degrees.
  const int steps = std::max(CeilToInt(std::abs(toDegrees - fromDegrees) / kArcStep), 1);
  Points path;
  for (int i = 0; i <= steps; ++i)
    path.push_back(Around(centre, radius, Lerp(fromDegrees, toDegrees, 1.f * i / steps)));
  return Line(std::move(path), width);
}

Drawing& Drawing::Stamp(const Drawing& other, Vec2 centre, float scale, float degrees) {
  for (Shape shape : other.shapes) {
    for (Vec2& point : shape.points) point = centre + Turned(point - kPageCentre, degrees) * scale;
    shape.reach *= scale;
    shape.color = shape.color * ink;
    // Under plain ink each stamped shape keeps its own blend, holes included. Under `Erase` or
    // `InkBehind` they all take that blend.
    if (blend != Blend::Over) shape.blend = blend;
    shapes.push_back(std::move(shape));
  }
  return *this;
}

Sprite Drawing::ToSprite(int pixels, Vec2 page) const {
  const float scale = pixels / page.x;
  const int height = RoundToInt(page.y * scale);
  // The callback holds its own copy of the drawing, so it may run after a temporary one is gone.
  return {pixels, height, [=, drawing = *this] { return drawing.Rasterise(pixels, height, scale); }};
}

Sprite::Pixels Drawing::Rasterise(int width, int height, float scale) const {
  std::vector<Vec4> premultiplied(width * height);
  for (const Shape& shape : shapes) {
    Points points = shape.points;
    for (Vec2& point : points) point *= scale;
    Coverage coverage(points, shape.filled, shape.reach * scale, {width, height});
    const bool erases = shape.blend == Blend::Erase;
    // Pixels hold colour already multiplied by alpha. Erasing is then just a blend towards zero,
    // and painting behind adds only to the share that is still clear, `1 - pixel.a`.
    const Vec4 paint = erases ? Vec4() : Vec4(shape.color.r, shape.color.g, shape.color.b, 1);
    const float opacity = erases ? 1 : shape.color.a;
    for (int y = coverage.begin.y; y < coverage.end.y; ++y) {
      for (int x = coverage.begin.x; x < coverage.end.x; ++x) {
        Vec4& pixel = premultiplied[y * width + x];
        const float cover = coverage.At(x, y) * opacity;
        if (cover > 0) pixel += (shape.blend == Blend::Behind ? paint * (1 - pixel.a) : paint - pixel) * cover;
      }
    }
  }

  Sprite::Pixels bytes(premultiplied.size() * 4);
  for (size_t i = 0; i < premultiplied.size(); ++i) {
    const Vec4 pixel = premultiplied[i];
    if (pixel.a <= 0) continue;
    // Divides the alpha back out of the colour; the skip above keeps that from dividing by zero.
    // Adding 0.5 rounds, so an alpha of 0.5 is stored as 128.
    for (int c = 0; c < 4; ++c) bytes[i * 4 + c] = Clamp01(c < 3 ? pixel[c] / pixel.a : pixel.a) * 255 + 0.5f;
  }
  return bytes;
}

// Each pass replaces an edge by its points at a quarter and three quarters, doubling the count: 4
// points end as 32. An open curve keeps its two ends. Two equal neighbours yield the same point
// twice again, which is why a doubled point stays sharp.
Points Smooth(Points points, bool closed) {
  for (int pass = 0; pass < kSmoothingPasses && points.size() > 2; ++pass) {
    Points cut;
    if (!closed) cut.push_back(points.front());
    for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
      const Vec2 a = points[i], b = points[(i + 1) % points.size()];
      cut.insert(cut.end(), {Lerp(a, b, 0.25f), Lerp(a, b, 0.75f)});
    }
    if (!closed) cut.push_back(points.back());
    points = std::move(cut);
  }
  return points;
}

Points StarPoints(Vec2 centre, int tips, float outer, float inner) {
  Points points;
  // Five tips make ten points, 36 degrees apart.
  for (int i = 0; i < 2 * tips; ++i) points.push_back(Around(centre, i % 2 ? inner : outer, 180.f * i / tips));
  return points;
}

Vec2 Around(Vec2 centre, float radius, float degrees) { return centre + Turned({0, -radius}, degrees); }

}  // namespace vandrel
