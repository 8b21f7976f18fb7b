#pragma once

#include "vehicles/dashel/base_controller.h"

namespace vandrel::inline Brinmark::Dashel {

/// A vehicle without wheels of its own, which is kept level and simply pushed and turned.
class SlidingController : public BaseController {
 public:
  /// Metres a second, each second.
  float Acceleration = 22;
  float MaxSpeed = 24;
  /// The rate at which a sideways slide dies away.
  float Grip = 6;

  float NormalizedSpeed() const { return InverseLerp(0, MaxSpeed, Speed()); }

 protected:
  /// How far down the ground is, if within `reach`; it also sets `IsGrounded`.
  std::optional<float> FeelGround(float reach);
  /// With these shares of its engine and of its steering, which is `SteeringSpeed` degrees a second.
  void Drive(float power, float steering);

  Ref<Object> _groundObject;
};

/// A car that slides on its collider.
class CarController : public SlidingController {
 public:
  float GroundDistance = 1;

  bool IsOffRoad() const { return _groundObject && _groundObject->HasTag(kOffRoadTag); }

 private:
  void OnPhysicsStep() override;
};

/// A car that floats on a cushion of air.
class AirCarController : public SlidingController {
 public:
  float HoverHeight = 1.4f;

 private:
  void OnPhysicsStep() override;
};

}  // namespace vandrel::inline Brinmark::Dashel
