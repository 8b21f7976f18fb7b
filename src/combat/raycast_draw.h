#pragma once

#include "engine/physics/physics.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A ray along its object's forward axis, cast on request.
class RaycastDraw : public UpdateFromEx {
 public:
  explicit RaycastDraw(vandrel::UpdateOrder list = UpdateOrder::Static) : UpdateFromEx(list) {}

  /// How far ahead of the object it starts.
  float startDistance = 1;
  float distance = 0;
  LayerMask IgnoreLayer;
  /// What the last cast met; its collider is null if nothing.
  RayHit Hit;

  bool RayCheck() {
    const Vec3 forward = object.Forward();
    const auto hit = Physics::Raycast(object.Position() + forward * startDistance, forward, distance, ~IgnoreLayer);
    Hit = hit.value_or(RayHit());
    return hit.has_value();
  }
};

}  // namespace vandrel
