/*
 * Casts a ray down from the top of the suspension to hold up, drive and show one wheel. The
 * physics step stores the hit, pushes the body up by spring and damper, then applies the engine
 * force that the controller has worked out. The frame step casts again for the visible wheel and
 * sets its height, steering and roll without touching the body.
 */
#include "vehicles/dashel/solid_wheel_behaviour.h"

#include "engine/core/time.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

// How fast a wheel drops, per second, toward the ground and with none under it.
constexpr float kDropRate = 4;
constexpr float kDangleRate = 2;

}  // namespace

void SolidWheelBehaviour::OnStart() {
  const auto vehicles = VehicleManager::Instance();
  mask = vehicles ? vehicles->WheelRayMask : VehicleController->GroundMask;
  _rigidbody = VehicleController->object.Get<RigidBody>();
  _wheelDistance = VehicleController->RestLength + VehicleController->RadiusWheel;
}

std::optional<RayHit> SolidWheelBehaviour::FeelGround() const {
  return Physics::Raycast(object.Position(), -object.Up(), _wheelDistance, mask, Triggers::Ignore);
}

void SolidWheelBehaviour::OnPhysicsStep() {
  _wheelDistance = VehicleController->RestLength + VehicleController->RadiusWheel;
  const auto hit = FeelGround();
  IsGrounded = hit.has_value();
  if (!hit) return;
  // In the air the last hit stays as it was, so readers have to check `IsGrounded` first.
  _physicsHit = *hit;
  SpringPhysics();
  EnginePhysics();
}

void SolidWheelBehaviour::SpringPhysics() {
  const float _previousLength = std::exchange(_currentLength, _wheelDistance - _physicsHit.distance);
  const float _springVelocity = (_currentLength - _previousLength) / Time::kStep;
  // A ray of length 1 that hits at 0.8 is compressed by 0.2, which gives 4000 with the default
  // spring; closing at 0.5 a second adds 1000 from the damper.
  const float force =
      VehicleController->SpringConstant * _currentLength + VehicleController->DamperConstant * _springVelocity;
  _rigidbody->AddForceAtPosition(object.Up() * force, object.Position());
}

void SolidWheelBehaviour::EnginePhysics() {
  _rigidbody->AddForceAtPosition(VehicleController->CurrentEngineForceValue * Time::kStep,
                                 _physicsHit.point + object.Up() * VehicleController->ForwardForceHeight,
                                 ForceMode::Acceleration);
}

void SolidWheelBehaviour::OnFrame() {
  if (!WheelPosition) return;
  UpdateWheelHeight();
  UpdateWheelAngle();
  UpdateWheelRolling();
}

void SolidWheelBehaviour::UpdateWheelHeight() {
  const auto _updateHit = FeelGround();
  // The ray reaches to the tyre's underside, hence the radius comes off: a hit at 0.8 puts the
  // centre 0.3 below the top.
  const float drop = _updateHit ? _updateHit->distance - VehicleController->RadiusWheel : VehicleController->RestLength;
  Vec3 target = object.Position() - object.Up() * drop;
  const float height = WheelPosition->Position().y;
  // Upward it moves at once, so that the wheel does not sink into a bump; only a drop is eased.
  if (!_updateHit || height >= target.y) {
    target.y = Lerp(height, target.y, (_updateHit ? kDropRate : kDangleRate) * Time::Delta());
  }
  WheelPosition->SetPosition(target);
}

void SolidWheelBehaviour::UpdateWheelAngle() {
  if (!SteeringWheel) return;
  WheelPosition->SetLocalEulerAngles({0, VehicleController->CurrentSteeringAmount * MaximumWheelSteeringAngle, 0});
}

void SolidWheelBehaviour::UpdateWheelRolling() {
  const SolidController& car = *VehicleController;
  const float gas = car.CurrentGasPedalAmount();
  if (!WheelModel || (gas == 0 && !car.IsGrounded)) return;
  const bool rollsForward = gas == 0 ? car.Forward() : gas > 0;
  // This is 1 for forward on an inverse model and for backward on a normal one, -1 in the other
  // two cases.
  const float sign = rollsForward == (RollingOrientation == RollingOrientationEnum::Inverse) ? 1 : -1;
  WheelModel->Rotate(AngleAxis(sign * WheelRotationSpeed * Time::Delta() * car.NormalizedSpeed(), kRight));
}

}  // namespace vandrel::inline Brinmark::Dashel
