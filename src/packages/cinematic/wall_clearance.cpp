#include "packages/cinematic/wall_clearance.h"

#include "engine/physics/physics.h"

namespace vandrel {

Vec3 WallClearance::Place(Vec3 subject, Vec3 wanted, Ref<Object> own, float seconds) {
  const Vec3 way = wanted - subject;
  const float length = Length(way);
  if (walls == LayerMask() || IsZero(way)) return wanted;

  float free = length;
  const auto stopAt = [&](const std::vector<RayHit>& hits, float margin) {
    for (const RayHit& hit : hits) {
      if (hit.distance > 0 && !(own && hit.collider->object.IsChildOf(*own))) free = Min(free, hit.distance - margin);
    }
  };
  stopAt(Physics::SphereCastAll(subject, radius, way, length, walls, Triggers::Ignore), 0);
  // The sphere says nothing of a wall that the subject is pressed against.
  stopAt(Physics::RaycastAll(subject, way, length, walls, Triggers::Ignore), radius);

  share = Min(Lerp(share, 1, Damping(returnRate, seconds)), Clamp01(free / length));
  return subject + way * share;
}

}  // namespace vandrel
