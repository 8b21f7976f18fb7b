#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vandrel {

/// Triangles, for drawing and for collision. A triangle (a, b, c) faces along Cross(b - a, c - a), which is clockwise
/// seen from outside. Each per-vertex list is either empty or as long as `positions`.
struct Mesh {
  struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
  };

  /// A named deformation: how far each vertex moves at full weight.
  struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;
  };

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<BoneWeights> boneWeights;
  /// Three indices a triangle, one list for each material slot.
  std::vector<std::vector<uint32_t>> slots;
  /// For each bone, from the mesh's space to the bone's in the pose it was modelled in.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
  Bounds bounds;
  /// Rises with each `MarkChanged`.
  uint32_t version = 0;

  int TriangleCount() const;
  void RecalculateBounds();
  void RecalculateNormals();
  /// Call after editing a mesh that is in use, so that it is uploaded again.
  void MarkChanged() { ++version; }
};

}  // namespace vandrel
