#include "engine/render/occlusion.h"

#include "engine/render/frustum.h"
#include "engine/render/renderer.h"

namespace vandrel {
namespace {

constexpr size_t kMostWalls = 24;
/// From closer than this, the near plane may cut a hole in it.
constexpr float kNearestWall = 1;
/// Keeps a box from hiding what lies on its own near faces.
constexpr float kJustShort = 0.995f;

}  // namespace

Occlusion::Occlusion(const Mat4& worldToClip, Vec3 eye, LayerMask mask) {
  const Frustum picture(worldToClip);
  for (const Occluder* occluder : Occluder::AllEnabled()) {
    const Object& object = occluder->object;
    const Bounds bounds = occluder->box.Transformed(object.LocalToWorld());
    const float distance = Distance(eye, bounds.ClosestPoint(eye));
    if (distance < kNearestWall || !mask.Has(object.Layer()) || !picture.Touches(bounds)) continue;
    if (const Ref<Renderer> shown = object.Get<Renderer>(); !shown || !shown->Enabled()) continue;
    walls.push_back({occluder->box, object.WorldToLocal(), object.InverseTransformPoint(eye),
                     Length(Flat(bounds.Size())) / distance});
  }
  std::ranges::stable_sort(walls, std::greater(), &Wall::apparentSize);
  if (walls.size() > kMostWalls) walls.resize(kMostWalls);
}

bool Occlusion::Wall::Hides(Vec3 point) const {
  const Vec3 perStep = 1.f / (TransformPoint(worldToLocal, point) - localEye);
  const Vec3 toMin = (box.min - localEye) * perStep, toMax = (box.max - localEye) * perStep;
  const Vec3 enters = glm::min(toMin, toMax), leaves = glm::max(toMin, toMax);
  const float enter = Max(enters.x, Max(enters.y, enters.z));
  return enter > 0 && enter < kJustShort && enter <= Min(leaves.x, Min(leaves.y, leaves.z));
}

bool Occlusion::Hides(const Bounds& bounds) const {
  // The space behind a box is convex, so it is enough that every corner is in it.
  return std::ranges::any_of(walls, [&](const Wall& wall) {
    for (int corner = 0; corner < 8; ++corner) {
      if (!wall.Hides(glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)))) return false;
    }
    return true;
  });
}

}  // namespace vandrel
