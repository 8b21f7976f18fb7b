#pragma once

#include <optional>

#include "engine/core/component.h"

namespace vandrel {

class RigidBody;

/// The measures of a four-legged body, in metres from its origin, which is on the ground between its feet.
struct AnimalShape {
  /// The collider clears this height; the legs take whatever is lower.
  float stepHeight = 0.45f;
  float radius = 0.38f;
  /// From the middle to the fore and hind feet.
  float reach = 0.4f;
  float steepestSlope = 50;
};

/// The ground under an animal.
struct Footing {
  float height;
  Vec3 normal;
  /// The pitch that puts fore and hind feet on it; positive is nose down.
  float pitch;
  Ref<Object> ground;
};

/// Feels for ground under the fore feet, the middle and the hind feet, down to `depth` below the origin. Slopes that
/// are too steep and loose things lighter than the animal do not count.
std::optional<Footing> FindFooting(const RigidBody& body, const AnimalShape& shape, float depth, LayerMask mask);

}  // namespace vandrel
