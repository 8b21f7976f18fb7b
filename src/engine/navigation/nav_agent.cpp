/*
 * Keeps an agent's errand and its link to the crowd. It joins the mesh lazily, when a call first
 * needs the crowd, and `slot` is -1 while it is out. `SetDestination` only records the goal:
 * `Crowd::Route` makes the path later and clears `pending`.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/roster.h"

namespace vandrel {

using navigation::Crowd;
using navigation::Roster;

namespace {

/// A destination that moves less than this is being followed, and the path to it stays good meanwhile.
constexpr float kSameErrand = 1;

}  // namespace

void NavAgent::OnEnable() { Roster::Current().agents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(Roster::Current().agents, this);
  Leave();
  ResetPath();
}

Crowd* NavAgent::Joined() {
  const Ref<NavMesh> mesh = NavMesh::Current();
  if (!mesh || !IsActiveAndEnabled()) return nullptr;
  Crowd& crowd = mesh->GetCrowd();
  // Joins only when there is no slot yet, so a failed try is repeated on the next call.
  return slot >= 0 || crowd.Join(*this, object.Position() - kUp * baseOffset) ? &crowd : nullptr;
}

void NavAgent::Leave() {
  if (slot >= 0) NavMesh::Current()->GetCrowd().Leave(*this);
  velocity = desiredVelocity = kZero;
}

void NavAgent::PlaceObject() {
  object.SetPosition(NextPosition());
  // Recorded so that `Crowd::FollowObject` does not take this move for one by hand.
  placed = object.Position();
}

bool NavAgent::IsOnNavMesh() { return Joined() != nullptr; }

bool NavAgent::SetDestination(Vec3 point) {
  const Crowd* crowd = Joined();
  if (!crowd || !IsFinite(point)) return false;
  if (destination == point) return true;
  if (!crowd->GoalNear(point)) return false;
  // A goal that shifts by 0.5 keeps the old distance and corner; one that shifts by 3 gets the
  // straight line as an estimate until its path is made.
  if (!destination || Distance(*destination, point) > kSameErrand) {
    pending = true;
    remaining = Distance(ground, point);
    corner = point;
  }
  destination = point;
  return true;
}

void NavAgent::ResetPath() {
  destination.reset();
  pending = false;
  remaining = 0;
}

Vec3 NavAgent::NextPosition() const { return slot >= 0 ? ground + kUp * baseOffset : object.Position(); }

void NavAgent::SetNextPosition(Vec3 point) {
  Crowd* crowd = Joined();
  if (!crowd || !IsFinite(point)) return;
  crowd->Slide(*this, point - kUp * baseOffset);
  if (updatePosition) PlaceObject();
}

bool NavAgent::Warp(Vec3 point) {
  const Ref<NavMesh> mesh = NavMesh::Current();
  if (!mesh || !IsActiveAndEnabled()) return false;
  // Leaves first, since `Join` expects an agent without a slot. If joining then fails, the agent
  // stays out of the crowd without a path, and its object is not moved.
  Leave();
  ResetPath();
  if (!mesh->GetCrowd().Join(*this, point)) return false;
  PlaceObject();
  return true;
}

}  // namespace vandrel
