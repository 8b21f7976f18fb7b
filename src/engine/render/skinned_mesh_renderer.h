#pragma once

#include "engine/core/mesh.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace vandrel {

/// Draws a mesh bent by bones and blend shapes. The bones may be anywhere in the scene. All that share a material cost
/// one draw, whatever their meshes.
class SkinnedMeshRenderer : public Renderer {
 public:
  /// Without bone weights, or without `bones`, it follows this object.
  std::shared_ptr<Mesh> mesh;
  /// One for each of the mesh's bind poses. A missing one follows this object.
  Refs<Object> bones;

  /// -1 when the mesh has no blend shape of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// 100 is the full shape.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  /// Does nothing when the mesh has no such shape.
  void SetBlendShapeWeight(std::string_view name, float weight) { SetBlendShapeWeight(BlendShapeIndex(name), weight); }

  /// Where each vertex is now.
  std::vector<Vec3> WorldPositions() const;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;

 private:
  /// From the mesh's space to the world.
  Mat4 BoneMatrix(size_t bone) const;
  std::vector<Mat4> BoneMatrices() const;
  void MeasureMesh() const;
  /// The offsets of the shapes that are applied, each with the share of it.
  std::vector<std::pair<const std::vector<Vec3>*, float>> AppliedShapes() const;
  std::vector<Vec3> ShapedPositions() const;
  /// A vertex's weights as drawn when at most `most` bones may bend it; worked out once for the mesh.
  const Mesh::BoneWeights& DrawnWeights(size_t vertex, size_t most) const;

  std::vector<float> weights;
  /// The box around the vertices that each bone moves, in the mesh's space.
  mutable std::vector<Bounds> boneBounds;
  /// The mesh's vertices as drawn, before bones and shapes move them.
  mutable std::vector<Vertex> restVertices;
  /// For each blend shape, the vertices that it moves and how far.
  mutable std::vector<std::vector<std::pair<uint32_t, Vec3>>> shapeOffsets;
  /// Each vertex's heaviest `keptMost` bones, when fewer than all may bend it.
  mutable std::vector<Mesh::BoneWeights> keptWeights;
  mutable size_t keptMost = 0;
  mutable std::weak_ptr<Mesh> measuredMesh;
  mutable uint32_t measuredVersion = 0;
};

}  // namespace vandrel
