#include "world/crowd_presence.h"

#include "engine/navigation/nav_agent.h"

namespace vandrel {
namespace {

/// Farther than this from the mesh below it, the object is out of the walkers' way.
constexpr float kAcross = 1, kAbove = 2.5f;

}  // namespace

void CrowdPresence::OnWake() {
  agent = object.Add<NavAgent>();
  agent->speed = 0;
  agent->updatePosition = false;
  agent->updateRotation = false;
}

void CrowdPresence::OnFrame() {
  const Vec3 here = object.Position();
  agent->radius = radius;
  if (!agent->IsOnNavMesh()) return;
  const Vec3 onMesh = agent->NextPosition();
  if (Length(Flat(here - onMesh)) > kAcross || std::abs(here.y - onMesh.y) > kAbove) {
    // Off the mesh for now; it takes its place again once it comes down near it.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    return;
  }
  // Where it is now, and standing: walkers avoid each other as if both give way, which one that never does would
  // leave them to walk into.
  agent->SetNextPosition(here);
}

}  // namespace vandrel
