#pragma once

#include "framework/physics_extentsion.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// A ray along its object's forward axis, cast on request. It meets triggers: the civilians' greeting volumes are.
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
    const Vec3 origin = object.Position() + forward * startDistance;
    const std::optional<RayHit> found = Physics::Raycast(origin, forward, distance, ~IgnoreLayer);
    Hit = found.value_or(RayHit());
    PhysicsExtentsion::DrawCast(origin, forward, distance, found);
    return found.has_value();
  }
};

}  // namespace vandrel
