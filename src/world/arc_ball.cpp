/*
 * Each frame steps along the sphere's tangent, pulls the point back onto the sphere and rebuilds
 * the axes.
 */
#include "world/arc_ball.h"

#include "engine/core/time.h"
#include "player/vandrel_manager.h"

namespace vandrel::Slicewell {

void ArcBall::OnStart() { object.SetPosition({radius, 0, 0}); }

void ArcBall::OnFrame() {
  constexpr float kEase = 0.1f;
  newPosition = object.Position();
  const Vec2 input = VandrelManager::MoveInput();
  mouseX = input.x * camSpeed * Time::Delta();
  mouseZ = input.y * camSpeed * Time::Delta();
  // Scaling by the radius keeps the angle the same at any distance: 0.1 at radius 8 moves 0.2,
  // about 0.025 radians.
  newPosition += 0.25f * radius * (mouseX * right - mouseZ * up);
  newPosition = Normalized(newPosition);
  // Order matters: `up` is built from the new `right`.
  right = Cross(up, newPosition);
  up = Cross(newPosition, right);
  right = Normalized(right);
  up = Normalized(up);
  radius += (targetRadius - radius) * kEase;
  newPosition = Normalized(newPosition);
  object.SetPosition(newPosition * radius);
  object.LookAt(kZero, up);
}

}  // namespace vandrel::Slicewell
