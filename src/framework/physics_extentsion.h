#pragma once

#include "engine/physics/physics.h"

namespace vandrel::PhysicsExtentsion {

/// A ray cast that passes through triggers. The game has no development view, so nothing is drawn.
inline bool RaycastAndDraw(Vec3 origin, Vec3 direction, RayHit& hit, float maxDistance, LayerMask layerMask) {
  const std::optional<RayHit> found = Physics::Raycast(origin, direction, maxDistance, layerMask, Triggers::Ignore);
  hit = found.value_or(RayHit());
  return found.has_value();
}

inline bool RaycastAndDraw(const Ray& ray, RayHit& hit, float maxDistance, LayerMask layerMask) {
  return RaycastAndDraw(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

}  // namespace vandrel::PhysicsExtentsion
