/*
 * Dents a private copy of a mesh where collisions hit it. Setup copies the mesh and sorts its
 * vertices into boxes; an impact becomes a push in mesh space, finds the boxes near it and moves
 * their vertices in `currentVertices`, on a worker thread if so set; a later frame copies them to
 * the mesh. `lock` guards the boxes, the vertices and the change flag while workers may run.
 * Workers take that lock themselves, so they have to be joined before it is taken, never while it
 * is held.
 */
#include "vehicles/deformation/mesh_deformer.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace vandrel {

namespace {

/// Chunks are a little larger than they need be, so that nothing falls between them.
constexpr float kGridGrowth = 1.01f;
// Each half gets 5/9 of the length, with its centre a quarter off the middle: a box 18 long gives
// two of 10 that overlap by 1 and stick out by 0.5 at the ends.
constexpr float kHalfShare = 1 / 1.8f;
constexpr float kReachGrowth = 1.05f;
/// Vertices that share a box this small are in one place, and no split will part them.
constexpr float kSmallestChunk = 1e-4f;

}  // namespace

float MeshDeformer::RemapFloat(float value, float from1, float to1, float from2, float to2) {
  // An empty source range gives the start of the target range instead of a division by zero.
  // Values outside the range are not clamped.
  return from1 == to1 ? from2 : (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

Vec3 MeshDeformer::RemapVector3(Vec3 value, float from1, float to1, float from2, float to2) {
  // Only the length is remapped: with speeds 2 to 10 and sizes 0.1 to 0.5, a speed of 6 becomes a
  // vector 0.3 long in the same direction.
  return Normalized(value) * RemapFloat(Length(value), from1, to1, from2, to2);
}

float MeshDeformer::DentSize(float speed) const {
  const Vec2 speeds = minMaxCollisionVelocity, sizes = minMaxDeformationRange;
  return RemapFloat(Clamp(speed, speeds.x, speeds.y), speeds.x, speeds.y, sizes.x, sizes.y);
}

void MeshDeformer::OnStart() {
  if (overrideMeshFilter) Setup(overrideMeshFilter);
}

void MeshDeformer::Setup(Ref<MeshRenderer> holder) {
  Flush();
  overrideMeshFilter = holder ? holder : object.Get<MeshRenderer>();
  if (!overrideMeshFilter || !overrideMeshFilter->mesh) {
    LogError("MeshDeformer has no MeshFilter so will not perform deformations.");
    return Destroy();
  }
  const std::shared_ptr<Mesh> shown = overrideMeshFilter->mesh;
  // A second setup on the same holder finds the dented copy there, so the base keeps pointing to
  // the mesh it started from.
  if (shown != deformingMesh) baseMesh = shown;
  BeginOn(*shown);
  if (UsePreCalulatedThreading) {
    // `BeginOn` has joined any earlier worker; assigning to a `std::thread` that is still joinable
    // would end the program.
    preThread = std::thread(&MeshDeformer::ChunkSetUp, this, shown->bounds);
  } else {
    ChunkSetUp(shown->bounds);
  }
}

void MeshDeformer::BeginOn(const Mesh& mesh) {
  ClearChunks();
  deformingMesh = std::make_shared<Mesh>(mesh);
  currentVertices = deformingMesh->positions;
  changedMesh = false;
  if (overrideMeshFilter) overrideMeshFilter->mesh = deformingMesh;
}

void MeshDeformer::resetDeformation() {
  if (baseMesh) BeginOn(*baseMesh);
}

void MeshDeformer::ClearChunks() {
  FinishWork();
  deformChunks.clear();
}

std::vector<DeformChunk> MeshDeformer::Chunks() const {
  const std::scoped_lock guard(lock);
  return deformChunks;
}

void MeshDeformer::ChunkSetUp(Bounds bounds) {
  const std::scoped_lock guard(lock);
  std::vector<int> remaining(currentVertices.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  const int n = minChunksCubed;
  if (n <= 1) return deformChunks.push_back({std::move(remaining), bounds});

  const Vec3 grown = bounds.Size() * kGridGrowth, size = grown / n, top = bounds.Center() + grown / 2;
  std::vector<DeformChunk> pieces;
  for (int cell = 0; cell < n * n * n; ++cell) {
    // Cells count down from the top corner, z fastest: with n = 3, cell 14 is one step along x,
    // one along y and two along z.
    const Vec3 steps(cell / (n * n), cell / n % n, cell % n);
    DeformChunk chunk{.chunkBounds = {top - (steps + kOne) * size, top - steps * size}};
    // Claimed vertices leave the list, so one on a shared face ends up in a single chunk.
    std::erase_if(remaining, [&](int vertex) {
      const bool inside = chunk.chunkBounds.Contains(currentVertices[vertex]);
      if (inside) chunk.vertexIndexes.push_back(vertex);
      return inside;
    });
    auto& into = std::ssize(chunk.vertexIndexes) > maxVertsPerChunk ? pieces : deformChunks;
    std::ranges::move(SplitChunk(std::move(chunk)), std::back_inserter(into));
  }
  std::ranges::move(pieces, std::back_inserter(deformChunks));
}

std::vector<DeformChunk> MeshDeformer::SplitChunk(DeformChunk chunk) const {
  if (chunk.vertexIndexes.empty()) return {};
  Vec3 size = chunk.chunkBounds.Size(), shift;
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  const auto isAtFirst = [&](int vertex) { return currentVertices[vertex] == currentVertices[chunk.vertexIndexes[0]]; };
  // Without the last two tests, vertices in one place would be split for ever when they outnumber
  // the limit.
  if (std::ssize(chunk.vertexIndexes) <= maxVertsPerChunk || size[axis] < kSmallestChunk ||
      std::ranges::all_of(chunk.vertexIndexes, isAtFirst)) {
    return {std::move(chunk)};
  }

  shift[axis] = size[axis] / 4;
  size[axis] *= kHalfShare;
  DeformChunk first{.chunkBounds = Bounds::Around(chunk.chunkBounds.Center() + shift, size)};
  DeformChunk second{.chunkBounds = Bounds::Around(chunk.chunkBounds.Center() - shift, size)};
  for (const int vertex : chunk.vertexIndexes) {
    (first.chunkBounds.Contains(currentVertices[vertex]) ? first : second).vertexIndexes.push_back(vertex);
  }
  std::vector<DeformChunk> pieces = SplitChunk(std::move(first));
  std::ranges::move(SplitChunk(std::move(second)), std::back_inserter(pieces));
  return pieces;
}

void MeshDeformer::OnCollisionEnter(const Collision& collision) {
  // `startTimer` runs down in `OnFrame`; until it has, collisions make no dents.
  if (startTimer > 0 || Length(collision.relativeVelocity) < minMaxCollisionVelocity.x) return;
  if (&collision.other.object == &object) return;
  for (const Ref<Object>& ignored : ignoreObjects) {
    if (ignored.Get() == &collision.other.object || ignored.Get() == &collision.own.object) return;
  }
  for (const Contact& contact : collision.contacts) DeformMesh(contact.point, collision.relativeVelocity);
}

void MeshDeformer::DeformMesh(Vec3 point, Vec3 velocity) {
  if (!overrideMeshFilter) return;
  const Vec2 speeds = minMaxCollisionVelocity, sizes = minMaxDeformationRange;
  const Mat4 toMesh = overrideMeshFilter->object.WorldToLocal();
  // The length of the push is the radius of the dent as well as its depth at the centre. Only the
  // upper speed is clamped here, since the collision handler has already turned slower hits away.
  const Vec3 push =
      TransformVector(toMesh, RemapVector3(ClampLength(velocity, speeds.y), speeds.x, speeds.y, sizes.x, sizes.y));
  point = TransformPoint(toMesh, point);

  const Bounds reach = Bounds::Around(point, Vec3(2 * kReachGrowth * Length(push)));
  // These indices stay valid for a worker, because `ClearChunks` joins it before emptying the
  // list.
  std::vector<size_t> near;
  {
    const std::scoped_lock guard(lock);
    for (size_t i = 0; i < deformChunks.size(); ++i) {
      if (minChunksCubed <= 1 || deformChunks[i].chunkBounds.Intersects(reach)) near.push_back(i);
    }
  }
  if (near.empty()) return;
  if (!UseRuntimeThreading) return DoDeformationOnThread(near, point, push);

  // Each worker waits for the one before it, so dents are made in order and joining the last joins them all.
  thread = std::thread([=, this, previous = std::move(thread)]() mutable {
    if (previous.joinable()) previous.join();
    DoDeformationOnThread(near, point, push);
  });
}

void MeshDeformer::DoDeformationOnThread(const std::vector<size_t>& chunks, Vec3 point, Vec3 push) {
  const std::scoped_lock guard(lock);
  const float radius = Length(push), deepest = DentSize(deformationClampValue);
  for (const size_t index : chunks) {
    const DeformChunk& chunk = deformChunks[index];
    for (const int vertex : chunk.vertexIndexes) {
      Vec3& position = currentVertices[vertex];
      const float distance = Distance(point, position);
      if (distance >= radius) continue;
      // The dent falls off evenly: with a push of 0.4, a vertex 0.1 away moves 0.3, unless that
      // exceeds the clamp.
      position += ClampLength(push * (1 - distance / radius), deepest);
      // Keeps the vertex in the box by which later impacts find it; the boxes do not follow the
      // dents.
      if (limitDeformationToChunks) position = chunk.chunkBounds.ClosestPoint(position);
    }
    changedMesh = true;
  }
}

void MeshDeformer::OnFrame() {
  if (startTimer > 0) {
    startTimer -= Time::Delta();
  } else if (const std::unique_lock guard(lock, std::try_to_lock); guard) {
    // Reached only if no worker holds the lock, so the frame does not wait; otherwise the flag
    // stays set for a later one.
    Upload();
  }
}

void MeshDeformer::Upload() {
  if (!deformingMesh || !std::exchange(changedMesh, false)) return;
  deformingMesh->positions = currentVertices;
  deformingMesh->RecalculateNormals();
  deformingMesh->RecalculateBounds();
  deformingMesh->MarkChanged();
}

void MeshDeformer::Flush() {
  FinishWork();
  const std::scoped_lock guard(lock);
  Upload();
}

void MeshDeformer::FinishWork() {
  for (std::thread* worker : {&preThread, &thread}) {
    if (worker->joinable()) worker->join();
  }
}

void MeshDeformer::OnDestroy() {
  // The workers use this object's members, so they must end before it does.
  FinishWork();
  if (overrideMeshFilter && !overrideMeshFilter->IsDestroyed()) overrideMeshFilter->Destroy();
}

}  // namespace vandrel
