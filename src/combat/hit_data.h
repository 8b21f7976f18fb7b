#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Where a ray met something.
struct HitData {
  Ref<Collider> collider;
  bool result = false;
  Ref<Object> hitObject;
  /// The surface's normal.
  Vec3 direction = kUp;
  Vec3 position;
  float distance = kInfinity;
};

}  // namespace vandrel
