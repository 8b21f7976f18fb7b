#pragma once

#include "engine/physics/physics.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel::inline Brinmark::Dashel {

/// One wheel of a `SolidController`: a ray down from the top of its suspension, which is where its object sits.
class SolidWheelBehaviour : public Component {
 public:
  /// `Normal` suits a model that has been turned to face backward.
  enum class RollingOrientationEnum { Normal = 0, Inverse = 1 };

  Ref<SolidController> VehicleController;
  /// What is seen, if anything: the first is raised and steered, the second rolls below it.
  Ref<Object> WheelPosition, WheelModel;
  bool SteeringWheel = false;
  RollingOrientationEnum RollingOrientation = RollingOrientationEnum::Normal;
  /// Degrees a second at full speed.
  int WheelRotationSpeed = 600;
  float MaximumWheelSteeringAngle = 30;
  bool IsGrounded = false;

  const RayHit& PhysicsHit() const { return _physicsHit; }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  std::optional<RayHit> FeelGround() const;
  void SpringPhysics();
  void EnginePhysics();
  void UpdateWheelHeight();
  void UpdateWheelAngle();
  void UpdateWheelRolling();

  RayHit _physicsHit;
  Ref<RigidBody> _rigidbody;
  /// How far the spring is compressed.
  float _currentLength = 0;
  float _wheelDistance = 0;
  LayerMask mask;
};

}  // namespace vandrel::inline Brinmark::Dashel
