/*
 * Turns pedal and steering into forces on one rigid body. Every frame a ray refreshes the ground
 * data; every physics step then uses it to set the engine force, which the wheels read and apply,
 * and to add the sideways grip and the steering torques itself. The engine step comes first
 * because it picks the gear, whose sign the torque step needs.
 */
#include "vehicles/dashel/solid_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace vandrel::inline Brinmark::Dashel {

void SolidController::OnWake() {
  BaseController::OnWake();
  _rigidbody->SetCenterOfMass(_rigidbody->CenterOfMass() + CenterOfMass);
  _startPosition = object.Position();
  _startRotation = object.Rotation();
}

void SolidController::UpdateGroundSituation() {
  const auto _hit = Physics::Raycast(object.Position(), -object.Up(), GroundDistance, GroundMask, Triggers::Ignore);
  IsGrounded = _hit.has_value();
  _groundNormal = _hit ? _hit->normal : kZero;
  _groundObject = _hit ? Ref(_hit->collider->object) : nullptr;
}

void SolidController::OnPhysicsStep() {
  UpdateEngineForceValue();
  UpdateSlideForce();
  UpdateTorqueRotation();
  UpdateAirRotation();
}

float SolidController::ForceScale() const { return Time::kStep * CarSpeedFix * _rigidbody->Mass(); }

void SolidController::UpdateEngineForceValue() {
  const float gas = CurrentGasPedalAmount();
  float value = IsOffRoad() ? gas / OffroadPenaltyFactor : gas;
  if (gas > 0) CurrentGear = Gears::forward;
  // A negative pedal brakes while the car rolls forward faster than the minimum in forward gear;
  // otherwise it selects reverse, which then stays until the pedal turns positive.
  if (gas < 0 && (Speed() <= MinimalTurningSpeed || CurrentGear == Gears::reverse || !Forward())) {
    CurrentGear = Gears::reverse;
    value = -BackwardForceCurve.Evaluate(-value);
  }
  // Turning the normal a quarter about the car's right axis gives a push along the slope; the zero
  // normal in the air makes it no push at all.
  CurrentEngineForceValue = AngleAxis(90, object.Right()) * _groundNormal * value * EngineForce;
}

void SolidController::UpdateSlideForce() {
  if (!IsGrounded) return;
  SlideSpeed = Dot(object.Right(), Flat(_rigidbody->Velocity()));
  // With the defaults a speed of 25 gives a grip halfway between 100 and 10, which is 55.
  const float grip = Lerp(MaxGripValue, CarGrip, Speed() * GripSpeedFactor);
  _rigidbody->AddForce(-object.Right() * grip * SlideSpeed * ForceScale());
}

void SolidController::UpdateTorqueRotation() {
  if (!IsGrounded) return;
  const float steering = CurrentSteeringAmount * ForceScale();
  const float yaw = TorqueCurve.Evaluate(NormalizedSpeed()) * SteeringSpeed * (CurrentGear == Gears::reverse ? -1 : 1);
  _rigidbody->AddTorque(object.Up() * yaw * steering);
  _rigidbody->AddTorque(object.Forward() * SpringTorqueForce * steering * ForwardNormalizedSpeed());
}

void SolidController::UpdateAirRotation() {
  if (IsGrounded || Speed() <= MinimalTurningSpeed) return;
  _rigidbody->AddTorque(object.Up() * CurrentSteeringAmount * SteeringSpeed * ForceScale());
}

bool SolidController::Jump() {
  if (Time::Now() - lastJumpTime <= jumpInterval) return false;
  lastJumpTime = Time::Now();
  // As a change of velocity it ignores the mass and adds to whatever vertical speed the car has.
  _rigidbody->AddForce(kUp * JumpForce, ForceMode::VelocityChange);
  if (animator) animator->SetTrigger("Jump");
  return static_cast<bool>(animator);
}

void SolidController::Respawn() {
  const Ref<Object> checkpoint = LastCheckpoint();
  _rigidbody->SetVelocity(kZero);
  object.SetPositionAndRotation(checkpoint ? checkpoint->Position() : _startPosition,
                                checkpoint ? checkpoint->Rotation() : _startRotation);
}

}  // namespace vandrel::inline Brinmark::Dashel
