#pragma once

#include "engine/core/math.h"

namespace vandrel {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. A new one is empty and takes the shape of whatever it first includes.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? kZero : (min + max) / 2; }
  Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
  Vec3 Extents() const { return Size() / 2; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The bounds of this box once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    return Around(TransformPoint(matrix, Center()),
                  Vec3(glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z));
  }
};

/// A rectangle with y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) / 2; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace vandrel
