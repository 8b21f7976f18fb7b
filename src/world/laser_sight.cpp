/*
 * Casts a ray along the object's forward axis on each update, places the end mark at the hit or at
 * full range, and stretches the line to it.
 */
#include "world/laser_sight.h"

#include "player/v_hitbox.h"

namespace vandrel {

void LaserSight::UpdateMe() {
  const auto hit = Physics::Raycast(object.Position(), object.Forward(), maxDistance, ~IgnoreLayer);
  Hit = hit.value_or(RayHit());
  if (hit) {
    hitPointSphere->SetPosition(hit->point);
    if (hit->collider->object.Get<VHitbox>()) IsHit = true;
  } else {
    IsHit = false;
    hitPointSphere->SetLocalPosition(kForward * maxDistance);
  }
  lineRenderer->points = {startTransform->LocalPosition(), hitPointSphere->LocalPosition()};
}

}  // namespace vandrel
