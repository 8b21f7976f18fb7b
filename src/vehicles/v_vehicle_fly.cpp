/*
 * Flies a body by forces in the fixed step: lift first, then thrust and turn, then bank. For the
 * first `upTime` seconds the input is not read and the lift is held at full; after that the eased
 * stick steers.
 */
#include "vehicles/v_vehicle_fly.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/ui/input_utility.h"

namespace vandrel {

namespace {

constexpr float kDeadZone = 0.5f;

/// A step's worth toward the side that the stick is on, or else back toward the middle.
float Ramp(float eased, float stick) {
  // A stick at 0.4 counts as centred, so an eased 0.3 falls back toward 0; at 0.6 it rises. Going
  // from 0 to 1 takes about a second.
  const float way = std::abs(stick) > kDeadZone ? Sign(stick) : eased == 0 ? 0 : -Sign(eased);
  return Clamp(eased + way * Time::kStep, -1, 1);
}

}  // namespace

void VVehicleFly::OnWake() { myRigidbody = object.Get<RigidBody>(); }

void VVehicleFly::StartUp() { startTime = Time::Now(); }

void VVehicleFly::FixedUpdateMe() {
  if (!IsEnabled) return;
  if (Time::Now() - startTime > upTime) {
    ReadInput();
  } else {
    lift = 1;
  }
  myRigidbody->AddForce(kUp * liftPower * lift * Time::kStep, ForceMode::VelocityChange);
  Move();
  Tilt();
}

void VVehicleFly::ReadInput() {
  lift = 0;
  if (InputUtility::GetButton("Jump")) {
    lift = 1;
    ++engineForce;
  }
  if (InputUtility::GetButton("Human")) {
    lift = -1;
    engineForce = Max(engineForce - 1, 0);
  }
  const Vec2 stick = InputUtility::LeftStick();
  hMove = {Ramp(hMove.x, stick.x), Ramp(hMove.y, stick.y)};
}

void VVehicleFly::Move() {
  // With the stick's x at 1 and the default settings this gives 3 on the spot, still 3 at half
  // ahead, and 1.5 at full ahead.
  const float turn = TurnForce * Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
  hTurn = Lerp(hTurn, turn, Time::kStep * TurnForce);
  myRigidbody->AddRelativeTorque(kUp * hTurn * myRigidbody->Mass());
  // Multiplying by the mass makes the acceleration the same for a light body and a heavy one.
  myRigidbody->AddRelativeForce(kForward * hMove.y * ForwardForce * myRigidbody->Mass());
}

void VVehicleFly::Tilt() {
  hTilt.x = Lerp(hTilt.x, hMove.x * TurnTiltForce, Time::kStep);
  // Only the yaw is kept from the body; pitch is put back to 0 at each step, and the roll comes
  // from the eased bank alone.
  myRigidbody->MoveRotation(Euler(0, ToEuler(myRigidbody->Rotation()).y, -hTilt.x));
}

}  // namespace vandrel
