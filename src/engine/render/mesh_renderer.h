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
  /// Optional, with fewer triangles: one stands in for `mesh` beyond `simpleDistance`, the other casts its shadow.
  std::shared_ptr<Mesh> simpleMesh;
  std::shared_ptr<Mesh> shadowMesh;
  float simpleDistance = 55;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;
};

}  // namespace vandrel
