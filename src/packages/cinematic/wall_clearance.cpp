#include "packages/cinematic/wall_clearance.h"

#include "engine/physics/physics.h"

namespace vandrel {

Vec3 WallClearance::Place(Vec3 subject, Vec3 wanted, Ref<Object> own, float seconds) {
  lifted = false;
  const Vec3 way = wanted - subject;
  const float length = Length(way);
  if (walls == LayerMask() || IsZero(way)) return wanted;

  const auto freeAlong = [&](Vec3 from, Vec3 direction, float reach) {
    float free = reach;
    const auto stopAt = [&](const std::vector<RayHit>& hits, float margin) {
      for (const RayHit& hit : hits) {
        if (hit.distance > 0 && !(own && hit.collider->object.IsChildOf(*own))) free = Min(free, hit.distance - margin);
      }
    };
    stopAt(Physics::SphereCastAll(from, radius, direction, reach, walls, Triggers::Ignore), 0);
    // The sphere says nothing of a wall that the subject is pressed against.
    stopAt(Physics::RaycastAll(from, direction, reach, walls, Triggers::Ignore), radius);
    return Max(free, 0);
  };
  share = Min(Lerp(share, 1, Damping(returnRate, seconds)), Clamp01(freeAlong(subject, way, length) / length));
  const Vec3 placed = subject + way * share;

  const float near = Distance(placed, subject);
  if (near >= nearest || nearest >= length) return placed;
  // The nearer the wall, the more it goes over the subject, to look down past the wall and not into it. Halfway in it
  // is right above.
  lifted = true;
  const Vec3 above = subject + kUp * freeAlong(subject, kUp, nearest);
  return Lerp(placed, above, SmoothStep(0, 1, 2 * (1 - near / nearest)));
}

}  // namespace vandrel
