/*
 * Sorts submitted geometry into batches for the picture and, separately, for its shadows.
 * `subject` must describe the current renderer before anything is added, because it decides which
 * of the two receive the geometry. Quads and ribbons become shared vertices and pass through
 * `AddTriangles`, while whole meshes become instances. `Finish` comes after the last addition and
 * `Clear` before the next picture.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 2, 1, 3};

}  // namespace

Instance::Instance(const Mat4& m, Color tint) : tint(tint) {
  // Matrices are stored by column, so this gathers rows; the fourth is left out, being 0, 0, 0, 1
  // for any affine placing.
  for (int row = 0; row < 3; ++row) rows[row] = {m[0][row], m[1][row], m[2][row], m[3][row]};
}

Batch& DrawList::Pool::For(const Batch::Key& key) {
  // Stores an index, not a pointer, since `batches` may reallocate as it grows.
  const auto [place, isNew] = places.try_emplace(key, batches.size());
  if (isNew) batches.push_back({key});
  return batches[place->second];
}

Batch& DrawList::SeenBatch(Batch::Key key) {
  // For other shaders the flag stays false, so that it does not split their batches.
  key.pointLit = subject.pointLit && key.material->shader == "lit";
  if (key.material->blend == Blend::Alpha) {
    // Only the last batch may be extended, to keep the order: materials A, B, A make three
    // batches.
    return !blended.empty() && blended.back().key == key ? blended.back() : blended.emplace_back(Batch{key});
  }
  Batch& batch = (key.material->blend == Blend::Opaque ? opaque : additive).For(key);
  // Renderers come from far to near, so the last value written is the nearest.
  batch.nearest = subject.distance;
  return batch;
}

void DrawList::AddInstance(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Mesh>& shadowMesh, size_t slot,
                           const Material& material, const Mat4& localToWorld, Color tint) {
  const bool mirrored = IsMirroring(localToWorld);
  // The shadow mesh may have fewer slots than the drawn one.
  const auto has = [slot](const Mesh& whole) { return slot < whole.slots.size() && !whole.slots[slot].empty(); };
  const auto add = [&](Batch& batch, const std::shared_ptr<Mesh>& drawn) {
    if (!batch.mesh) batch.mesh = drawn;
    batch.instances.emplace_back(localToWorld, tint);
  };
  if (subject.seen && has(*mesh)) add(SeenBatch({&material, mesh.get(), slot, mirrored}), mesh);
  // The key has no material, so casters that differ only in material share a batch.
  if (Casts(material) && has(*shadowMesh)) add(shadows.For({nullptr, shadowMesh.get(), slot, mirrored}), shadowMesh);
}

void DrawList::AddTriangles(std::span<const uint32_t> indices, uint32_t first, const Material& material, Color tint,
                            bool mirrored) {
  if (indices.empty()) return;
  const auto add = [&](Batch& batch) {
    if (batch.instances.empty()) batch.instances.emplace_back(Mat4(), tint);
    const size_t start = batch.indices.size();
    batch.indices.resize(start + indices.size());
    // With `first` 100, the quad's indices become 100, 101, 102, 102, 101, 103.
    std::ranges::transform(indices, batch.indices.begin() + start, [first](uint32_t index) { return first + index; });
  };
  if (subject.seen) add(SeenBatch({.material = &material, .mirrored = mirrored, .tint = Pack(tint)}));
  if (Casts(material)) add(shadows.For({.mirrored = mirrored}));
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Material& material) {
  const uint32_t first = vertices.size();
  const Vec3 normal = Normalized(Cross(up, right));
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    vertices.push_back({center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), normal, uv, Pack(color)});
  }
  AddTriangles(kQuad, first, material);
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, const Material& material) {
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const RibbonPoint& point = points[i];
    // The direction runs between both neighbours; at either end the point itself stands in for the
    // missing one.
    const Vec3 along = points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 normal = IsZero(point.normal) ? Normalized(eye.position - point.position) : point.normal;
    const Vec3 across = Normalized(Cross(Normalized(along), normal)) * (point.width / 2);
    const float u = static_cast<float>(i) / last;
    vertices.push_back({point.position - across, normal, {u, 0}, Pack(point.color)});
    vertices.push_back({point.position + across, normal, {u, 1}, Pack(point.color)});
    // Joins the previous pair of vertices to this one, in the corner order that `kQuad` expects.
    if (i > 0) AddTriangles(kQuad, vertices.size() - 4, material);
  }
}

void DrawList::Finish() {
  std::ranges::stable_sort(opaque.batches, {}, &Batch::nearest);
  // Sorting has moved the batches, so the stored indices no longer fit.
  opaque.places.clear();
  // Instances arrived from far to near; reversed, the nearest is drawn first.
  for (Batch& batch : opaque.batches) std::ranges::reverse(batch.instances);
}

void DrawList::Clear() {
  vertices.clear();
  blended.clear();
  shadows = opaque = additive = {};
}

}  // namespace vandrel
