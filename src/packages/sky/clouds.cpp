/*
 * Builds all the clouds as one mesh: each cloud is a row of overlapping puffs, and each puff is
 * `kOutline` spun around the vertical axis. Every triangle gets its own three vertices, which
 * keeps the facets hard when the normals are computed at the end.
 */
#include "packages/sky/clouds.h"

#include "engine/core/random.h"

namespace vandrel {
namespace {

constexpr int kClouds = 17, kPuffsPerCloud = 4, kSides = 7;
constexpr float kDistance = 600;
/// A puff's outline from the middle of its underside up, as (radius, height).
constexpr Vec2 kOutline[] = {{0, -0.2f}, {0.85f, -0.15f}, {0.95f, 0.3f}, {0.55f, 0.72f}, {0, 0.85f}};

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c) {
  // The first and last rings have radius 0, so one triangle of each pair there has no area.
  if (IsZero(Cross(b - a, c - a))) return;
  for (Vec3 corner : {a, b, c}) {
    mesh.slots[0].push_back(mesh.positions.size());
    mesh.positions.push_back(corner);
  }
}

void AddPuff(Mesh& mesh, const Mat4& placing) {
  const auto corner = [&](size_t ring, int side) {
    // Each ring is turned half a side from the one below, which staggers the facets.
    const float angle = (side + ring * 0.5f) / kSides * 2 * kPi;
    const Vec2 at = kOutline[ring];
    return TransformPoint(placing, {std::sin(angle) * at.x, at.y, std::cos(angle) * at.x});
  };
  for (size_t ring = 0; ring + 1 < std::size(kOutline); ++ring) {
    for (int side = 0; side < kSides; ++side) {
      AddTriangle(mesh, corner(ring, side), corner(ring, side + 1), corner(ring + 1, side));
      AddTriangle(mesh, corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side));
    }
  }
}

}  // namespace

Mesh CloudMesh() {
  // The fixed seed gives the same sky every time; an added or reordered draw changes the clouds
  // after it.
  RandomSource random(7);
  Mesh mesh;
  mesh.slots.resize(1);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    const float elevation = cloud % 3 == 0 ? random.Range(20, 38) : random.Range(5, 17);
    const Quat bearing = AngleAxis((cloud + random.Value()) * 360 / kClouds, kUp);
    const Vec3 center = bearing * Euler(-elevation, 0, 0) * kForward * kDistance;
    const float size = random.Range(18, 28) + elevation * 0.35f;
    for (int puff = 0; puff < kPuffsPerCloud; ++puff) {
      // Four puffs sit at -1.5, -0.5, 0.5 and 1.5, with size factors 0.65, 1.05, 1.05 and 0.65.
      const float across = puff - (kPuffsPerCloud - 1) / 2.f;
      const float radius = size * (1.25f - std::abs(across) * 0.4f) * random.Range(0.75f, 1.2f);
      const Vec3 offset = bearing * Vec3(across, 0, random.Range(-0.3f, 0.3f)) * size;
      AddPuff(mesh, Compose(center + offset, AngleAxis(random.Range(0, 360), kUp), Vec3(1, 0.85f, 1) * radius));
    }
  }
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace vandrel
