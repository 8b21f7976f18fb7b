#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "vehicles/dashel/base_controller.h"

namespace vandrel {

class Animator;

}  // namespace vandrel

namespace vandrel::inline Brinmark::Dashel {

/// An arcade car: one rigid body, held up and pushed along by the rays of its `SolidWheelBehaviour`s. Its forces all
/// contain the length of a physics step, and only the body's drag limits its speed.
class SolidController : public BaseController {
 public:
  enum class Gears { forward = 0, reverse = 1 };

  float EngineForce = 1000;
  /// Added to the body's own.
  Vec3 CenterOfMass{0, -1, 0};
  float GroundDistance = 1;
  float OffroadPenaltyFactor = 2;
  /// The grip falls from `MaxGripValue` at rest to this.
  float CarGrip = 10;
  /// The speed at which the normalized speeds reach 1.
  float FullThrottleVelocity = 30;
  /// Below this the brake becomes the reverse gear, and there is no steering in the air.
  float MinimalTurningSpeed = 1;
  /// How far above the ground the wheels push.
  float ForwardForceHeight = 1;
  /// The steering torque over the normalized speed.
  Curve TorqueCurve;
  /// The reverse force over how hard the pedal is pressed.
  Curve BackwardForceCurve;
  float GripSpeedFactor = 0.02f;
  int MaxGripValue = 100;
  /// Multiplies the torques and the grip.
  float CarSpeedFix = 1.8f;
  float RadiusWheel = 0.5f;
  float SpringConstant = 20000;
  float DamperConstant = 2000;
  float RestLength = 0.5f;
  /// Rolls the body out of a turn; into it when negative.
  float SpringTorqueForce = 1000;
  Event<const Collision&> OnContactWithOther;

  Gears CurrentGear = Gears::forward;
  /// What each grounded wheel applies.
  Vec3 CurrentEngineForceValue;
  /// Toward the right.
  float SlideSpeed = 0;

  float jumpInterval = 0.5f;
  /// Is sent the trigger "Jump".
  Ref<Animator> animator;
  /// Metres a second.
  float JumpForce = 0;

  bool IsOffRoad() const { return _groundObject && _groundObject->HasTag(kOffRoadTag); }
  float NormalizedSpeed() const { return InverseLerp(0, FullThrottleVelocity, Speed()); }
  float ForwardNormalizedSpeed() const { return InverseLerp(0, FullThrottleVelocity, std::abs(ForwardSpeed())); }
  bool Forward() const { return ForwardSpeed() > 0; }
  bool Braking() const { return Forward() && CurrentGasPedalAmount() < 0; }
  /// 1 upright, -1 on its roof.
  float HorizontalAngle() const { return Dot(kUp, object.Up()); }

  /// Also in the air. Answers whether it jumped and had an animator to show it.
  bool Jump();
  /// To the last checkpoint, or else to where it started.
  void Respawn() override;

 private:
  void OnWake() override;
  void OnFrame() override { UpdateGroundSituation(); }
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override { OnContactWithOther(collision); }
  void UpdateGroundSituation();
  void UpdateEngineForceValue();
  void UpdateSlideForce();
  void UpdateTorqueRotation();
  void UpdateAirRotation();
  float ForwardSpeed() const { return Dot(object.Forward(), _rigidbody->Velocity()); }
  /// What the grip and the torques are all multiplied by.
  float ForceScale() const;

  /// Zero off the ground.
  Vec3 _groundNormal;
  Ref<Object> _groundObject;
  Vec3 _startPosition;
  Quat _startRotation;
  float lastJumpTime = 0;
};

}  // namespace vandrel::inline Brinmark::Dashel
