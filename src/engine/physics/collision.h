#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace vandrel {

struct Contact {
  Vec3 point;
  /// Points from the other collider toward one's own.
  Vec3 normal;
};

/// Two solid colliders touching, at least one of them on a dynamic body, as seen from one side.
struct Collision {
  Collider& own;
  Collider& other;
  /// At least one on enter and stay; none on exit.
  std::vector<Contact> contacts;
  /// What this step's contact did to one's own body.
  Vec3 impulse;
  /// The other's velocity less one's own, from before they pushed each other.
  Vec3 relativeVelocity;
};

}  // namespace vandrel
