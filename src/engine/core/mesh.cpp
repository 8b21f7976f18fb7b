/*
 * Works out the triangle count, bounds and vertex normals from a mesh's positions and index lists,
 * without raising `version`.
 */
#include "engine/core/mesh.h"

namespace vandrel {

int Mesh::TriangleCount() const {
  size_t indices = 0;
  for (const auto& slot : slots) indices += slot.size();
  return static_cast<int>(indices / 3);
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (Vec3 position : positions) bounds.Include(position);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), kZero);
  for (const auto& slot : slots) {
    for (size_t i = 0; i + 2 < slot.size(); i += 3) {
      const Vec3 a = positions[slot[i]], b = positions[slot[i + 1]], c = positions[slot[i + 2]];
      const Vec3 area = Cross(b - a, c - a);
      // The cross product is as long as twice the triangle's area, so large faces pull a shared
      // normal harder than small ones.
      for (size_t corner = i; corner < i + 3; ++corner) normals[slot[corner]] += area;
    }
  }
  // Not `Normalized`, which would take the area of a small triangle for zero.
  for (Vec3& normal : normals) normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

}  // namespace vandrel
