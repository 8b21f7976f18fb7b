#pragma once

#include "vehicles/dashel/base_controller.h"

namespace vandrel::inline Brinmark::Dashel {

/// Drives the vehicle on its object round the children of the race's `AIWaypoints`.
class VehicleAI : public Component {
 public:
  bool Active = false;
  /// It heads for the next waypoint once it is this close to one.
  float WaypointReach = 11;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<BaseController> _controller;
  Refs<Object> _waypoints;
  size_t _next = 0;
  /// Seconds without headway; negative while it backs away.
  float _stuckTime = 0;
};

}  // namespace vandrel::inline Brinmark::Dashel
