#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace vandrel {

/// A stop on a route that walkers follow.
class Waypoint : public Component {
 public:
  /// How near counts as having arrived.
  float stoppingDistance = 1;
  Refs<Object> nextTargets;

  /// Any one of `nextTargets`; null at the end of the route.
  Ref<Object> NextTarget() const { return nextTargets.empty() ? nullptr : Random().Pick(nextTargets); }
};

}  // namespace vandrel
