/*
 * Follows a closed loop of waypoints by setting the steering and pedal of the controller on the
 * same object. Start collects the points once; each physics step then measures the angle to the
 * current one and turns it into both inputs. Inactive, or with no points, it leaves them as they
 * were.
 */
#include "vehicles/dashel/race/vehicle_ai.h"

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "vehicles/dashel/race/race_manager.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

/// Degrees off course at which it steers fully, and at which it is down to its least gas.
constexpr float kFullSteeringAngle = 25, kSlowestAngle = 70;
constexpr float kLeastGas = 0.4f;
constexpr float kStuckSpeed = 1, kStuckSeconds = 2, kBackingSeconds = 1;

}  // namespace

void VehicleAI::OnStart() {
  _controller = object.Get<BaseController>();
  const auto race = Find<RaceManager>();
  if (race && race->AIWaypoints) _waypoints = race->AIWaypoints->Children();
}

void VehicleAI::OnPhysicsStep() {
  if (!Active || _waypoints.empty() || !_controller->IsPlaying) return;
  const Vec3 ahead = Flat(_waypoints[_next]->Position() - object.Position());
  if (Length(ahead) < WaypointReach) _next = (_next + 1) % _waypoints.size();

  // Below zero it counts up at any speed, so backing lasts its full second. More than 2 slow
  // seconds set it to -1, and that sign reverses gas and steering alike.
  _stuckTime = _stuckTime < 0 || _controller->Speed() < kStuckSpeed ? _stuckTime + Time::kStep : 0;
  if (_stuckTime > kStuckSeconds) _stuckTime = -kBackingSeconds;
  const float offCourse = SignedAngle(Flat(object.Forward()), ahead, kUp), way = Sign(_stuckTime);
  _controller->HorizontalPosition(way * Clamp(offCourse / kFullSteeringAngle, -1, 1));
  _controller->VerticalPosition(way * Lerp(1, kLeastGas, std::abs(offCourse) / kSlowestAngle));
}

}  // namespace vandrel::inline Brinmark::Dashel
