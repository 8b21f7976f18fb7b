/*
 * Steers a character from within graph states. The movement states share one loop: at intervals
 * they ask for a destination, send the controller there, and leave through `arrived` once it
 * reports arrival. They differ in how they pick the destination, and picking none leaves the agent
 * as it is. Turning has no such loop and works in every update.
 */
#include "packages/graph/agent_states.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"

namespace vandrel {

Ref<AgentController> AgentState::Agent() {
  if (!agentController) agentController = object.Get<AgentController>();
  return agentController;
}

void AgentMovement::OnStateBegin() {
  underWay = false;
  nextThought = Time::Now();
}

void AgentMovement::OnStateUpdate() {
  if (!Agent() || !Agent()->CanMove()) return;
  AgentController& agent = *Agent();
  // The rest of the update still runs, since a transition waits for the hook to return. With
  // `arrived` unlinked the state goes on thinking, which lets a patrol reach stop after stop.
  if (underWay && agent.HasArrived()) Transition(arrived);
  if (Time::Now() < nextThought) return;
  nextThought = Time::Now() + interval;
  if (const std::optional<Vec3> destination = NextDestination(agent)) {
    agent.MoveTo(*destination, speed, stoppingDistance);
    underWay = agent.agent->HasPath();
  }
}

void AgentMovement::OnStateEnd() {
  if (Agent()) Agent()->Halt();
}

std::optional<Vec3> AgentFollow::NextDestination(AgentController& agent) {
  if (!target.Get()) return std::nullopt;
  // A target high on a roof or in the air is followed from below.
  constexpr float kSearchRadius = 4;
  const Vec3 at = target.Get()->Position();
  return NavMesh::SamplePosition(at, kSearchRadius) ? at : Vec3(at.x, agent.object.Position().y, at.z);
}

std::optional<Vec3> AgentEscape::NextDestination(AgentController& agent) {
  constexpr float kDash = 8;
  constexpr float kSearchRadius = 2;
  if (!target.Get()) return std::nullopt;
  const Vec3 here = agent.object.Position();
  const Vec3 away = Flat(here - target.Get()->Position());
  if (Length(away) >= safeDistance) return std::nullopt;
  const Vec3 direction = IsZero(away) ? agent.object.Forward() : Normalized(away);
  // Straight away comes first, then ever wider turns to either side. The first refuge with mesh
  // near it wins.
  for (const float swerve : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f}) {
    const Vec3 refuge = here + AngleAxis(swerve, kUp) * direction * kDash;
    if (NavMesh::SamplePosition(refuge, kSearchRadius)) return refuge;
  }
  return std::nullopt;
}

std::optional<Vec3> AgentPatrol::NextDestination(AgentController& agent) {
  if (!home) home = agent.object.Position();
  if (underWay) {
    if (!agent.HasArrived()) return std::nullopt;
    // Stamped once per stop. Rest is checked only at thoughts, so a rest of 1 with an interval of
    // 0.3 lasts about 1.2 seconds.
    if (!arrivedAt) arrivedAt = Time::Now();
    if (Time::Now() - *arrivedAt < rest) return std::nullopt;
  }
  arrivedAt.reset();
  // The index outlives the visit, so a patrol resumes with its next point.
  if (!points.empty()) return points[nextPoint++ % points.size()]->Position();
  const Vec2 stroll = Random().InsideUnitCircle() * radius;
  return *home + Vec3(stroll.x, 0, stroll.y);
}

void AgentTurnTo::OnStateUpdate() {
  if (!Agent() || !target.Get()) return;
  if (Agent()->TurnTowards(target.Get()->Position(), turnRate * Time::Delta()) == 0) Transition(facing);
}

}  // namespace vandrel
