/*
 * Steers an animated figure along the path of a navigation agent. Each update tells the agent
 * where the body is, renews the destination if the target has moved, and turns the yaw of the
 * `AgentDesCheck` child into a steering angle. On arrival the figure stops and the next waypoint,
 * if there is one, becomes the target.
 */
#include "combat/civilians/agent_ai_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "packages/animal/waypoint.h"

namespace vandrel {

void AgentDesCheck::UpdateMe() { object.LookAlong(agent->DesiredVelocity()); }

NavAgent& AgentAIController::Agent() {
  if (!agent) agent = object.GetInChildren<NavAgent>();
  return *agent;
}

float AgentAIController::StoppingDistance() { return Agent().stoppingDistance; }

void AgentAIController::SetStoppingDistance(float distance) { Agent().stoppingDistance = distance; }

void AgentAIController::OnStart() {
  _adc = object.GetInChildren<AgentDesCheck>();
  locomotion = LocomotionDriver(object.Get<Animator>());
  Agent().updateRotation = Agent().updatePosition = false;
  SetStoppingDistance(stoppingDistance);
  SetTarget(target);
}

void AgentAIController::SetTarget(Ref<Object> newTarget) {
  // Null keeps the old target, so a waypoint that leads nowhere leaves the figure standing there.
  if (!newTarget) return;
  target = newTarget;
  NextWayPoint = target->Get<Waypoint>();
  SetStoppingDistance(NextWayPoint ? NextWayPoint->stoppingDistance : stoppingDistance);
  UpdateTargetTransform();
}

void AgentAIController::SetNextTarget() {
  if (NextWayPoint) SetTarget(NextWayPoint->NextTarget());
}

void AgentAIController::UpdateTargetTransform() {
  if (!target || !Agent().IsOnNavMesh()) return;
  Agent().SetDestination(target->Position());
  Agent().stopped = false;
}

bool AgentAIController::TargetisMoving() const {
  constexpr float kLeastMove = 0.001f;
  return target && Distance(target->Position(), TargetLastPosition) > kLeastMove;
}

void AgentAIController::UpdateMe() {
  // Done even while the steering is suspended, so that the agent does not lose the body.
  Agent().SetNextPosition(object.Position());
  if (isFlyingOffMesh) return;
  if (TargetisMoving()) UpdateTargetTransform();
  if (target) TargetLastPosition = target->Position();

  RemainingDistance = Agent().RemainingDistance();
  if (RemainingDistance > StoppingDistance()) {
    // `DeltaAngle` makes a yaw of 350 into -10, so the figure turns the short way; an
    // `angleAdjustment` of 2 would then pass on -5.
    return locomotion.Do(moveSpeed, DeltaAngle(0, _adc->object.LocalEulerAngles().y) / angleAdjustment);
  }
  locomotion.Do(0, 0);
  Agent().stopped = true;
  SetNextTarget();
}

}  // namespace vandrel
