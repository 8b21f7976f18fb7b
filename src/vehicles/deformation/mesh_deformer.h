#pragma once

#include <mutex>
#include <thread>

#include "engine/render/mesh_renderer.h"

namespace vandrel {

/// Some of a mesh's vertices, and a box around them in the mesh's space.
struct DeformChunk {
  std::vector<int> vertexIndexes;
  Bounds chunkBounds;
};

/// Dents a mesh where its object is hit. The settings must not change between a set-up and the next.
class MeshDeformer : public Component {
 public:
  ~MeshDeformer() override { FinishWork(); }

  /// Whether the set-up, and the dents, are worked out on other threads.
  bool UsePreCalulatedThreading = false;
  bool UseRuntimeThreading = false;
  /// Contacts of these objects' colliders, on either side, leave no mark.
  Refs<Object> ignoreObjects;
  /// Chunks along each axis, before those with too many vertices are split.
  int minChunksCubed = 2;
  int maxVertsPerChunk = 100;
  /// Contact speeds in this range make dents of a radius in the next.
  Vec2 minMaxCollisionVelocity{1, 50};
  Vec2 minMaxDeformationRange{0, 1};
  /// No vertex moves further in one contact than the radius of a dent at this speed.
  float deformationClampValue = std::numeric_limits<float>::max();
  bool limitDeformationToChunks = false;
  /// Seconds before it reacts.
  float startTimer = 0.1f;
  /// What is dented. It is set up at the start if this is set.
  Ref<MeshRenderer> overrideMeshFilter;

  /// Unclamped. An empty first range gives `from2`.
  static float RemapFloat(float value, float from1, float to1, float from2, float to2);
  /// The same for a vector's length.
  static Vec3 RemapVector3(Vec3 value, float from1, float to1, float from2, float to2);

  /// Gives `holder`, or else the renderer on its own object, a copy of its mesh to be dented.
  void Setup(Ref<MeshRenderer> holder = nullptr);
  /// Both in world space.
  void DeformMesh(Vec3 point, Vec3 velocity);
  /// Takes the dents out, and makes no more until it is set up again.
  void resetDeformation();
  void ClearChunks();
  /// Waits for the other threads, and shows what they have done.
  void Flush();
  std::vector<DeformChunk> Chunks() const;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override;
  void FinishWork();
  /// Gives the holder a fresh copy of `mesh`.
  void BeginOn(const Mesh& mesh);
  /// Call with the lock held.
  void Upload();
  float DentSize(float speed) const;

  // These may run on any thread.
  void ChunkSetUp(Bounds bounds);
  std::vector<DeformChunk> SplitChunk(DeformChunk chunk) const;
  void DoDeformationOnThread(const std::vector<size_t>& chunks, Vec3 point, Vec3 push);

  std::shared_ptr<Mesh> baseMesh, deformingMesh;
  std::thread preThread, thread;

  /// Guards the three below.
  mutable std::mutex lock;
  std::vector<DeformChunk> deformChunks;
  std::vector<Vec3> currentVertices;
  bool changedMesh = false;
};

}  // namespace vandrel
