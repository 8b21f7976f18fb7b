#pragma once

#include <array>
#include <vector>

#include "engine/core/mesh.h"
#include "packages/fracture/fracture.h"

namespace vandrel {

/// Loose triangles that make up any number of solids, which may overlap.
struct Shard {
  struct Corner {
    Vec3 position;
    Color color;
    Vec2 uv;
  };
  struct Face {
    std::array<Corner, 3> corners;
    int slot = 0;
    /// It was made by a cut, so a further cut through it is no darker.
    bool inner = false;
  };

  void Add(const Face& face);
  /// What lies behind a plane and what lies before it, each closed where it was cut. Either may be empty.
  std::array<Shard, 2> Split(Vec3 point, Vec3 normal, const CutFace& look) const;
  /// Flat-shaded, about the middle of its bounds.
  Mesh ToMesh(size_t slotCount) const;
  /// Only its outermost points, about the same middle: enough for a convex collider.
  Mesh Outline() const;

  std::vector<Face> faces;
  Bounds bounds;
};

}  // namespace vandrel
