/*
 * Bends a mesh on the processor: blend shapes first move vertices in the mesh's space, then each
 * vertex goes to the world through a weighted sum of its bones' matrices. `MeasureMesh` derives
 * caches from the mesh and has to run before they are read. `Submit` writes the bent vertices into
 * the draw list, while `WorldPositions` works out the skin separately. Both need a mesh to be set.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <functional>

#include "engine/host/screen.h"
#include "engine/render/draw_list.h"

namespace vandrel {
namespace {

constexpr float kFullWeight = 100;
constexpr Mesh::BoneWeights kRigid;

const Mesh::BoneWeights& WeightsOf(const Mesh& mesh, size_t vertex) {
  return mesh.boneWeights.empty() ? kRigid : mesh.boneWeights[vertex];
}

// Expects shares that sum to 1, as it does not rescale them: 0.75 and 0.25 give three quarters of
// one matrix plus a quarter of the other. A first share of 1 takes that bone's matrix whole.
inline Mat4 BlendBones(const std::vector<Mat4>& matrices, const Mesh::BoneWeights& weights) {
  const auto& [indices, shares] = weights;
  Mat4 blended = matrices[indices[0]];
  if (shares[0] < 1) {
    blended *= shares[0];
    for (size_t k = 1; k < shares.size(); ++k) {
      if (shares[k] > 0) blended += matrices[indices[k]] * shares[k];
    }
  }
  return blended;
}

/// Keeps the `most` heaviest bones of a vertex, their shares made whole again.
Mesh::BoneWeights Heaviest(const Mesh::BoneWeights& weights, size_t most) {
  std::array<size_t, 4> order{0, 1, 2, 3};
  std::ranges::stable_sort(order, std::greater{}, [&](size_t k) { return weights.weights[k]; });
  Mesh::BoneWeights kept{.bones = {}, .weights = {}};
  float total = 0;
  for (size_t k = 0; k < most; ++k) total += weights.weights[order[k]];
  for (size_t k = 0; k < most; ++k) {
    kept.bones[k] = weights.bones[order[k]];
    // Shares of 0.5, 0.3, 0.15 and 0.05 cut to two bones total 0.8 and become 0.625 and 0.375.
    // When all are 0, the first bone takes the full share, which avoids dividing by zero.
    kept.weights[k] = total > 0 ? weights.weights[order[k]] / total : (k == 0 ? 1.0f : 0.0f);
  }
  return kept;
}

}  // namespace

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  if (!mesh) return -1;
  const auto found = std::ranges::find(mesh->blendShapes, name, &Mesh::BlendShape::name);
  return found == mesh->blendShapes.end() ? -1 : static_cast<int>(found - mesh->blendShapes.begin());
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights) ? weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  if (index >= std::ssize(weights)) weights.resize(index + 1);
  weights[index] = weight;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
  const bool bound = bone < bones.size() && bone < mesh->bindPoses.size() && bones[bone];
  return bound ? bones[bone]->LocalToWorld() * mesh->bindPoses[bone] : object.LocalToWorld();
}

void SkinnedMeshRenderer::MeasureMesh() const {
  // The caches stand until another mesh is set or its `version` changes, so an edit that leaves
  // the version alone goes unnoticed.
  if (measuredMesh.lock() == mesh && measuredVersion == mesh->version) return;
  measuredMesh = mesh;
  measuredVersion = mesh->version;
  boneBounds.clear();
  restVertices.clear();
  keptWeights.clear();
  // `Submit` never asks for 0 bones, so the next reduced draw works the weights out afresh.
  keptMost = 0;
  shapeOffsets.assign(mesh->blendShapes.size(), {});
  for (size_t vertex = 0; vertex < mesh->positions.size(); ++vertex) {
    restVertices.push_back(Vertex::Of(*mesh, vertex));
    const Vec3 position = mesh->positions[vertex];
    // Each shape widens the box by its full offset whatever its present weight, so changing a
    // weight needs no new measuring.
    Bounds reach{position, position};
    for (size_t shape = 0; shape < mesh->blendShapes.size(); ++shape) {
      const Vec3 offset = mesh->blendShapes[shape].offsets.at(vertex);
      reach.Include(position + offset);
      if (offset != kZero) shapeOffsets[shape].push_back({static_cast<uint32_t>(vertex), offset});
    }
    const auto& [indices, shares] = WeightsOf(*mesh, vertex);
    for (size_t i = 0; i < indices.size(); ++i) {
      // The list grows even for a share of 0, because its size sets the number of matrices and
      // `BlendBones` reads the first bone's matrix before it looks at the share.
      if (indices[i] >= boneBounds.size()) boneBounds.resize(indices[i] + 1);
      if (shares[i] > 0) boneBounds[indices[i]].Include(reach);
    }
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds;
  if (!mesh) return bounds;
  MeasureMesh();
  // A blended vertex lies among the places its bones would each take it, so the boxes of those
  // bones together hold it.
  for (size_t bone = 0; bone < boneBounds.size(); ++bone) {
    if (!boneBounds[bone].IsEmpty()) bounds.Include(boneBounds[bone].Transformed(BoneMatrix(bone)));
  }
  return bounds;
}

std::vector<std::pair<const std::vector<Vec3>*, float>> SkinnedMeshRenderer::AppliedShapes() const {
  std::vector<std::pair<const std::vector<Vec3>*, float>> applied;
  for (size_t shape = 0; shape < std::min(weights.size(), mesh->blendShapes.size()); ++shape) {
    if (weights[shape] != 0) applied.emplace_back(&mesh->blendShapes[shape].offsets, weights[shape] / kFullWeight);
  }
  return applied;
}

std::vector<Vec3> SkinnedMeshRenderer::ShapedPositions() const {
  std::vector<Vec3> positions = mesh->positions;
  for (const auto& [offsets, share] : AppliedShapes()) {
    for (size_t i = 0; i < positions.size(); ++i) positions[i] += (*offsets)[i] * share;
  }
  return positions;
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  MeasureMesh();
  std::vector<Mat4> matrices(boneBounds.size());
  for (size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = BoneMatrix(bone);
  return matrices;
}

const Mesh::BoneWeights& SkinnedMeshRenderer::DrawnWeights(size_t vertex, size_t most) const {
  if (most >= 4) return WeightsOf(*mesh, vertex);
  // The first vertex asked for at a new count works out all of them. `MeasureMesh` must have run
  // before, since the number of vertices comes from its cache.
  if (keptMost != most) {
    keptMost = most;
    keptWeights.resize(restVertices.size());
    for (size_t i = 0; i < keptWeights.size(); ++i) keptWeights[i] = Heaviest(WeightsOf(*mesh, i), most);
  }
  return keptWeights[vertex];
}

std::vector<Vec3> SkinnedMeshRenderer::WorldPositions() const {
  const std::vector<Mat4> matrices = BoneMatrices();
  std::vector<Vec3> positions = ShapedPositions();
  for (size_t i = 0; i < positions.size(); ++i) {
    positions[i] = TransformPoint(BlendBones(matrices, WeightsOf(*mesh, i)), positions[i]);
  }
  return positions;
}

// Skinning here, rather than in a shader, is done once for both picture and shadow and lets a crowd share one draw.
void SkinnedMeshRenderer::Submit(DrawList& list) const {
  const std::vector<Mat4> matrices = BoneMatrices();
  // The quality setting may let fewer bones bend each drawn vertex; where the skin stands for hits, all of them count.
  const size_t most = std::clamp(Quality().skinWeights, 1, 4);
  // Other renderers' vertices may already be in the list: with 300 there, this mesh's vertex 5
  // lands at 305.
  const uint32_t first = list.vertices.size();
  list.vertices.insert(list.vertices.end(), restVertices.begin(), restVertices.end());
  // Growing the vector again could leave this span dangling, so nothing may be added until the
  // bending is done.
  const std::span drawn(list.vertices.begin() + first, restVertices.size());
  // A shape moves few vertices, usually: only those are visited.
  for (size_t shape = 0; shape < std::min(weights.size(), shapeOffsets.size()); ++shape) {
    if (weights[shape] == 0) continue;
    const float share = weights[shape] / kFullWeight;
    for (const auto& [vertex, offset] : shapeOffsets[shape]) drawn[vertex].position += offset * share;
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    Vertex& vertex = drawn[i];
    const Mat4 blended = BlendBones(matrices, DrawnWeights(i, most));
    vertex.position = TransformPoint(blended, vertex.position);
    vertex.normal = TransformVector(blended, vertex.normal);
  }
  // Mirroring turns the triangles' winding round. Bone 0 answers for the whole mesh.
  const bool mirrored = IsMirroring(matrices.at(0));
  for (size_t slot = 0; slot < mesh->slots.size(); ++slot) {
    list.AddTriangles(mesh->slots[slot], first, MaterialFor(slot), tint, mirrored);
  }
}

}  // namespace vandrel
