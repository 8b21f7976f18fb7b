#pragma once

#include "framework/update_from_ex.h"
#include "packages/graph/agent_controller.h"

namespace vandrel {

class Waypoint;

/// Points its object the way the agent wants to go, so that its local yaw is the angle to steer by.
class AgentDesCheck : public UpdateFromEx {
 public:
  Ref<NavAgent> agent;

  void UpdateMe() override;
};

/// Walks a figure to its target, and on from waypoint to waypoint. The animation moves the body; the agent only finds
/// the way. It needs an `AgentDesCheck` below it.
class AgentAIController : public UpdateFromEx {
 public:
  /// Suspends the steering.
  bool isFlyingOffMesh = false;
  Ref<Object> target;
  /// For a target that is no waypoint.
  float stoppingDistance = 0.6f;
  float RemainingDistance = 0;
  float moveSpeed = 1;
  /// Divides the steering angle.
  float angleAdjustment = 1;

  void SetTarget(Ref<Object> newTarget);
  void SetNextTarget();
  virtual void UpdateTargetTransform();
  bool TargetisMoving() const;

  /// The first one on or below its object.
  NavAgent& Agent();
  float StoppingDistance();
  void SetStoppingDistance(float distance);

  /// The direction from `p1` to `p2`, in degrees from the x axis.
  static float GetAim(Vec2 p1, Vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x) * kRadToDeg; }

  void OnStart() override;
  void UpdateMe() override;

 private:
  LocomotionDriver locomotion;
  Ref<Waypoint> NextWayPoint;
  Ref<NavAgent> agent;
  Vec3 TargetLastPosition;
  Ref<AgentDesCheck> _adc;
};

}  // namespace vandrel
