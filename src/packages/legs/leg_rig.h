#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Drives a body toward a target: at a speed in proportion to the gap, within limits.
struct LegMotor {
  float maxSpeed = 4;
  float maxAcceleration = 25;
  /// Metres a second for each metre of the gap.
  float distanceToSpeed = 5;
};

/// One leg of a `LegRig`.
struct RigLeg {
  /// The two bones above it are the leg. Where it is when the rig starts is where it likes to stand.
  Ref<Object> foot;

  /// It is on the ground.
  bool docked = false;
  Vec3 position;
  /// Where it would step now.
  Vec3 bestTarget;

 private:
  friend class LegRig;
  Vec3 home;
  float length = 0;
  bool groundInReach = false;
  Vec3 liftedAt;
  float stepTime = 0;
};

/// A walker with any number of legs that find their own footholds. It moves its object toward a target pose for as long
/// as a leg is on the ground, and falls when none is. A rigid body on the object should be kinematic.
class LegRig : public Component {
 public:
  /// In order round the body; neighbours take turns.
  std::vector<RigLeg> legs;
  LayerMask groundMask = LayerMask::All();
  LegMotor horizontalMotor;
  LegMotor verticalMotor;
  /// Above 0 it runs: a leg need not wait for its neighbours, and the motors carry on this long with no foot down.
  float runJumpTime = 0;
  /// How far a foot is left behind before it steps.
  float stepLength = 0.5f;
  float stepSeconds = 0.16f;
  float stepHeight = 0.25f;
  /// Degrees a second.
  float turnRate = 180;

  /// Its own pose when it wakes.
  Vec3 targetPosition;
  Quat targetRotation;

  Vec3 Center() const { return object.Position(); }
  Vec3 Velocity() const { return velocity; }

  void OnWake() override;

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void MoveBody(float seconds);
  void FindFoothold(RigLeg& leg) const;
  void MoveLeg(size_t index, float seconds);

  Vec3 velocity;
  float airTime = 0;
};

/// Says whether the player's controls go to the walker on its object.
class InputFocus : public Component {
 public:
  bool grab = false;
};

}  // namespace vandrel
