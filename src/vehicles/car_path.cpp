/*
 * Moves traffic vehicles from point to point along a route. Each Advance takes one step of at most
 * the given distance; that of CarPath answers false once it has been stopped. CarPath steps from
 * its own prePosi, not from the object's position, so a shift made from outside is overwritten by
 * the next step.
 */
#include "vehicles/car_path.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vandrel {

namespace {

/// A shorter move is no guide to the heading.
constexpr float kLeastMoveToFace = 0.01f;

}  // namespace

void CarPath::OnStart() {
  IsRunning = true;
  RotationSpeed = 10;
  if (Prepare()) iDisposable = Run(Following());
}

void CarPath::OnDisable() {
  NodeRoute::OnDisable();
  Stop();
}

void CarPath::Stop() {
  iDisposable.Stop();
  IsRunning = false;
}

bool CarPath::Advance(size_t point, float distance) {
  if (!IsRunning) {
    Log("Following停止");
    return false;
  }
  const Vec3 next = MoveTowards(prePosi, points[point], distance);
  const bool faces = Distance(next, prePosi) > kLeastMoveToFace;
  object.SetPositionAndRotation(next, faces ? LookRotation(next - prePosi) : object.Rotation());
  prePosi = next;
  return true;
}

void CarPathBackup::OnStart() {
  if (Prepare()) Run(Following());
}

bool CarPathBackup::Advance(size_t point, float distance) {
  object.SetPosition(MoveTowards(object.Position(), points[point], distance));
  Vec3 ahead = points[point] - object.Position();
  // Standing on the point leaves no direction, so it turns to the next one; after the last point
  // that is the first.
  if (IsZero(ahead)) ahead = points[(point + 1) % points.size()] - object.Position();
  if (!IsZero(ahead)) object.SetRotation(Lerp(object.Rotation(), LookRotation(ahead), Time::Delta() * RotationSpeed));
  return true;
}

}  // namespace vandrel
