/*
 * Moves cars by acting on the rigid body directly. Each physics step first feels for ground, then
 * calls the shared drive, which adds thrust and sideways grip as accelerations, so mass does not
 * matter, and sets the turn rate outright. The ground car does nothing off the ground, while the
 * hovering one drives on in the air.
 */
#include "vehicles/dashel/simple_controllers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

constexpr float kOffRoadPower = 0.5f;
/// A car steers fully from this speed on.
constexpr float kFullSteeringSpeed = 5;
constexpr float kCushionStiffness = 40, kCushionDamping = 7;

}  // namespace

std::optional<float> SlidingController::FeelGround(float reach) {
  const auto hit = Physics::Raycast(object.Position(), kDown, reach, GroundMask, Triggers::Ignore);
  IsGrounded = hit.has_value();
  _groundObject = hit ? Ref(hit->collider->object) : nullptr;
  return hit ? std::optional(hit->distance) : std::nullopt;
}

void SlidingController::Drive(float power, float steering) {
  const float push = Speed() < MaxSpeed ? CurrentGasPedalAmount() * Acceleration * power : 0;
  const float slide = Dot(_rigidbody->Velocity(), object.Right());
  _rigidbody->AddForce(object.Forward() * push - object.Right() * slide * Grip, ForceMode::Acceleration);
  _rigidbody->SetAngularVelocity(kUp * CurrentSteeringAmount * SteeringSpeed * kDegToRad * steering);
}

void CarController::OnPhysicsStep() {
  if (!FeelGround(GroundDistance)) return;
  const float ahead = Dot(_rigidbody->Velocity(), object.Forward());
  // Steering grows with forward speed: none at rest, half at 2.5, and mirrored when rolling
  // backward.
  Drive(IsOffRoad() ? kOffRoadPower : 1, Clamp(ahead / kFullSteeringSpeed, -1, 1));
}

void AirCarController::OnPhysicsStep() {
  if (const auto height = FeelGround(2 * HoverHeight)) {
    // Above the hover height the spring pulls down: with 1.4, a height of 1.2 gives 8 upward and
    // 1.6 gives 8 downward, before damping.
    const float spring = (HoverHeight - *height) * kCushionStiffness - _rigidbody->Velocity().y * kCushionDamping;
    _rigidbody->AddForce(kUp * spring - Physics::kGravity, ForceMode::Acceleration);
  }
  Drive(1, 1);
}

}  // namespace vandrel::inline Brinmark::Dashel
