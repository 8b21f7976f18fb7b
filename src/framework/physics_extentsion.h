#pragma once

#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"

namespace vandrel::PhysicsExtentsion {

/// Leaves a cast's path in a development view for 0.1 s: green to the end of its reach on a miss, blue to the point
/// hit.
inline void DrawCast(Vec3 origin, Vec3 direction, float maxDistance, const std::optional<RayHit>& found) {
  if (found) {
    DebugLines::Add(origin, found->point, Color(0, 0, 1, 1));
  } else {
    DebugLines::Add(origin, origin + direction * maxDistance, Color(0, 1, 0, 1));
  }
}

/// A ray cast that passes through triggers, and draws its path.
inline bool RaycastAndDraw(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask layerMask) {
  const std::optional<RayHit> found = Physics::Raycast(origin, direction, maxDistance, layerMask, Triggers::Ignore);
  hit = found.value_or(RayHit());
  DrawCast(origin, direction, maxDistance, found);
  return found.has_value();
}

inline bool RaycastAndDraw(const Ray& ray, RayHit& hit, float maxDistance, LayerMask layerMask) {
  return RaycastAndDraw(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

}  // namespace vandrel::PhysicsExtentsion
