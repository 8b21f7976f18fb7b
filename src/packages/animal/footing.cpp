/*
 * Casts three rays down from above the animal's origin, at its fore feet, middle and hind feet,
 * and merges what they hit into one footing. `Bears` decides which colliders count as ground at
 * all, and the slope limit then decides whether such ground can be stood on.
 */
#include "packages/animal/footing.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace vandrel {
namespace {

bool Bears(const Collider& collider, const RigidBody& animal) {
  const Ref<RigidBody> other = collider.Body();
  if (!other) return true;
  if (other->object.IsChildOf(animal.object) || (animal.Group() != 0 && other->Group() == animal.Group())) return false;
  return other->IsKinematic() || other->Mass() >= animal.Mass();
}

}  // namespace

std::optional<Footing> FindFooting(const RigidBody& body, const AnimalShape& shape, float depth, LayerMask mask) {
  const Object& animal = body.object;
  const float spine = shape.stepHeight + shape.radius;
  const float flattest = std::cos(shape.steepestSlope * kDegToRad);
  const auto feel = [&](float along) -> std::optional<RayHit> {
    const Vec3 from = animal.Position() + animal.Forward() * along + kUp * spine;
    for (const RayHit& hit : Physics::RaycastAll(from, kDown, spine + depth, mask, Triggers::Ignore)) {
      // The first hit that bears settles this ray: if it is too steep, nothing behind it is tried.
      if (Bears(*hit.collider, body)) return hit.normal.y >= flattest ? std::optional(hit) : std::nullopt;
    }
    return std::nullopt;
  };
  const std::optional<RayHit> fore = feel(shape.reach), middle = feel(0), hind = feel(-shape.reach);
  if (!fore && !middle && !hind) return std::nullopt;

  // The middle gives the normal and the ground object; the feet stand in only where it found
  // nothing.
  const RayHit& main = middle ? *middle : fore ? *fore : *hind;
  const Vec3 ahead = Normalized(Flat(animal.Forward()));
  Footing footing{main.point.y, main.normal, std::atan2(Dot(main.normal, ahead), main.normal.y) * kRadToDeg,
                  main.collider->object};
  if (fore && hind) {
    // With both feet down, their line replaces the slope of the normal. Fore feet 0.2 m higher
    // over a stance of 0.8 m give a pitch of about -14 degrees, nose up.
    const Vec3 stance = fore->point - hind->point;
    footing.height = (fore->point.y + hind->point.y) / 2;
    footing.pitch = -std::atan2(stance.y, Length(Flat(stance))) * kRadToDeg;
  }
  return footing;
}

}  // namespace vandrel
