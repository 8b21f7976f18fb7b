/*
 * Passes orders from agent states on to a navigation agent and feeds an animator the agent's speed
 * each frame. Moving and checking for arrival need an agent that `CanMove`; halting and stopping
 * need only that there is one. The locomotion driver stands apart, with its own animator and
 * figures from its caller.
 */
#include "packages/graph/agent_controller.h"

namespace vandrel {

void AgentController::OnWake() {
  if (!agent) agent = object.Get<NavAgent>();
  if (!animator) animator = object.Get<Animator>();
}

void AgentController::OnFrame() {
  if (agent && animator && !speedParameter.empty()) animator->SetFloat(speedParameter, Length(agent->Velocity()));
}

void AgentController::MoveTo(Vec3 point, float speed, float stoppingDistance) {
  if (!CanMove()) return;
  agent->speed = speed;
  agent->stoppingDistance = stoppingDistance;
  agent->SetDestination(point);
}

// An agent that cannot move has not arrived. With a stopping distance of 2 it counts as there from
// 2.3.
bool AgentController::HasArrived() const {
  constexpr float kNearEnough = 0.3f;
  return CanMove() && !agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance + kNearEnough;
}

void AgentController::Halt() {
  if (agent && agent->HasPath()) agent->ResetPath();
}

void AgentController::SetStopped(bool stopped) {
  if (agent) agent->stopped = stopped;
}

void AgentController::Warp(Vec3 point) {
  if (!agent || !agent->IsActiveAndEnabled() || !agent->Warp(point)) object.SetPosition(point);
}

// With 50 degrees to go and a limit of 20 it turns 20 and answers 30. Within the limit it answers
// exactly 0, which `AgentTurnTo` tests for.
float AgentController::TurnTowards(Vec3 point, float degrees) {
  const Vec3 way = Flat(point - object.Position());
  if (IsZero(way)) return 0;
  const float off = DeltaAngle(Yaw(object.Forward()), Yaw(way));
  const float swing = Clamp(off, -degrees, degrees);
  object.Rotate(AngleAxis(swing, kUp), Space::World);
  return std::abs(off - swing);
}

void LocomotionDriver::Do(float speed, float direction) {
  constexpr float kDampTime = 0.1f;
  /// The walker means to be facing the right way after this long.
  constexpr float kTurnSeconds = 0.3f;
  if (!animator) return;
  animator->SetFloat("Speed", speed, kDampTime, Time::Delta());
  animator->SetFloat("AngularSpeed", direction / kTurnSeconds, kDampTime, Time::Delta());
  animator->SetFloat("Direction", direction, kDampTime, Time::Delta());
}

}  // namespace vandrel
