#pragma once

#include "vehicles/traffic/node_route.h"

namespace vandrel {

/// Drives a traffic vehicle along its route, facing the way it goes. It owns the vehicle's position until it is
/// stopped.
class CarPath : public NodeRoute {
 public:
  /// From its start until `Stop`, even when it has nowhere to go.
  bool IsRunning = false;

  /// For good. The vehicle stays where it is.
  void Stop();

 private:
  void OnStart() override;
  void OnDisable() override;
  void SetOff() override { prePosi = object.Position(); }
  Vec3 Whereabouts() const override { return prePosi; }
  bool Advance(size_t point, float distance) override;
  Wait BetweenMoves() const override { return NextFrame(); }
  Wait AtStop(const NodeScript&) const override { return NextFrame(); }
  /// Later laps find out for themselves that they have been stopped.
  void LapFinished() override { iDisposable = {}; }

  RoutineHandle iDisposable;
  Vec3 prePosi;
};

/// The older follower: it moves in physics steps, turns gradually, waits at stops and cannot be stopped.
class CarPathBackup : public NodeRoute {
 public:
  CarPathBackup() { RotationSpeed = 50; }

 private:
  void OnStart() override;
  bool Advance(size_t point, float distance) override;
  Wait BetweenMoves() const override { return NextStep(); }
  Wait AtStop(const NodeScript& node) const override { return Seconds(node.StopTime); }
};

}  // namespace vandrel
