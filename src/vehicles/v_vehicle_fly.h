#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class RigidBody;

/// Flies the body on its object as a hovercraft. Only the body's drag limits its speed and its climb.
class VVehicleFly : public UpdateFromEx {
 public:
  /// Torque for each kilogram; also the rate at which the turn follows the stick.
  float TurnForce = 3;
  float ForwardForce = 10;
  /// Degrees of bank in a full turn.
  float TurnTiltForce = 30;
  /// At full speed ahead it turns by this less 1 of what it does on the spot.
  float turnTiltForcePercent = 1.5f;
  bool IsEnabled = false;
  float startTime = 0;
  /// It climbs by itself for this long at first.
  float upTime = 1;
  float liftPower = 50;

  /// Lifts off again.
  void StartUp();
  /// Steps spent climbing less those spent sinking. The flight does not depend on it.
  float EngineForce() const { return engineForce; }
  void SetEngineForce(float value) { engineForce = value; }

  void FixedUpdateMe() override;

 private:
  void OnWake() override;
  void ReadInput();
  void Move();
  void Tilt();

  Ref<RigidBody> myRigidbody;
  /// The stick, eased.
  Vec2 hMove;
  Vec2 hTilt;
  float hTurn = 0;
  float lift = 0;
  float engineForce = 0;
};

}  // namespace vandrel
