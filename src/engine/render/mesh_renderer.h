#pragma once

#include "engine/core/mesh.h"
#include "engine/render/renderer.h"

namespace vandrel {

/// Draws a rigid mesh at its object's transform. All that share a mesh and a material cost one draw.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  /// Its `bounds` must be up to date.
  std::shared_ptr<Mesh> mesh;
  /// Optional, with fewer triangles: casts the shadow, and stands in for `mesh` beyond `simpleDistance`.
  std::shared_ptr<Mesh> simpleMesh;
  float simpleDistance = 70;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;
};

}  // namespace vandrel
