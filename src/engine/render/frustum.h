#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace vandrel {

/// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
  }

  /// Whether `bounds` may reach into it anywhere on its way along `sweep`.
  bool Touches(const Bounds& bounds, Vec3 sweep = kZero) const {
    const Vec3 center = (bounds.min + bounds.max) * 0.5f, extents = bounds.max - center;
    for (const Vec4& plane : planes) {
      const Vec3 normal(plane);
      if (Dot(normal, center) + Dot(glm::abs(normal), extents) + Max(Dot(normal, sweep), 0) < -plane.w) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace vandrel
