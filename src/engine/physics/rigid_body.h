#pragma once

#include <memory>

#include "engine/core/component.h"

namespace vandrel {

namespace physics {
class BodyProxy;
}

enum class ForceMode {
  /// Newtons, for one step.
  Force,
  Impulse,
  /// As `Force` and `Impulse`, whatever the mass.
  Acceleration,
  VelocityChange,
};

/// A choice among the world's axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;

  static constexpr Axes All() { return {true, true, true}; }
  bool operator==(const Axes&) const = default;
};

/// Makes an object and the colliders below it move as one thing: by forces and contacts or, when kinematic, only as
/// it is told. Inside physics steps the transform holds the simulated pose; in frames it trails by less than a step,
/// so that it moves smoothly. Writing the transform moves the body.
class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  /// Each step divides the velocity by (1 + drag x step).
  float drag = 0;
  float angularDrag = 0.05f;
  /// Radians a second.
  float maxAngularSpeed = 7;
  /// Stops it at walls that it would cross within one step.
  bool swept = true;
  /// Off for a dynamic body that should stay where it is when an ancestor moves.
  bool carriedByParent = true;

  float Mass() const { return mass; }
  void SetMass(float value);
  bool IsKinematic() const { return kinematic; }
  /// Turning kinematic stops it.
  void SetKinematic(bool value);
  bool UsesGravity() const { return gravity; }
  void SetUseGravity(bool value);
  Axes FrozenPosition() const { return frozenPosition; }
  void FreezePosition(Axes axes);
  Axes FrozenRotation() const { return frozenRotation; }
  void FreezeRotation(Axes axes = Axes::All());
  /// In metres along the object's axes, unscaled. Until set, it is the middle of the solid colliders.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  Vec3 WorldCenterOfMass() const;
  /// Bodies of one group other than 0 pass through each other.
  uint64_t Group() const { return group; }
  void SetGroup(uint64_t value);

  /// The object's world pose.
  Vec3 Position() const;
  Quat Rotation() const;
  /// Puts it there at once.
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  /// For physics steps: puts it there at once, and lets the frames show it gliding there.
  void MovePosition(Vec3 value);
  void MoveRotation(Quat value);

  /// Zero for a kinematic body, which also ignores what is set here and all forces.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  /// Radians a second about the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 value);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  // Forces of every mode add up and take effect in the next step.

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

  bool IsSleeping() const;
  /// Stops it until something touches, moves or pushes it.
  void Sleep();
  void WakeUp();

  /// For the physics module.
  physics::BodyProxy& Proxy() const { return *proxy; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;
  /// Whether a force or velocity may act on it, for which it is then woken. One that is not finite is a fault.
  bool Admit(Vec3 push);

  float mass = 1;
  bool kinematic = false;
  bool gravity = true;
  Axes frozenPosition;
  Axes frozenRotation;
  uint64_t group = 0;
  std::unique_ptr<physics::BodyProxy> proxy;
};

}  // namespace vandrel
