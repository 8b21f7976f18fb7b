#pragma once

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/tile_set.h"

namespace vandrel::navigation {

/// Steers the agents that are on the mesh.
class Crowd {
 public:
  explicit Crowd(TileSet& tiles);

  /// Puts an agent that is not in the crowd on the mesh near `feet`, if that is near.
  bool Join(NavAgent& agent, Vec3 feet);
  void Leave(NavAgent& agent);
  void Slide(NavAgent& agent, Vec3 feet);
  /// Where an agent sent to `point` would head.
  std::optional<Spot> GoalNear(Vec3 point) const;
  void Advance(std::span<NavAgent* const> agents, float seconds);

  TileSet& tiles;

 private:
  dtCrowdAgent& WalkerOf(const NavAgent& agent) { return *crowd.getEditableAgent(agent.slot); }
  void FollowObject(NavAgent& agent);
  void Route(NavAgent& agent);
  void Steer(NavAgent& agent);
  /// Holds back an agent that the crowd moved farther than its own pace and a shove allow.
  void Restrain(NavAgent& agent, Vec3 start, float seconds);
  void ReadBack(NavAgent& agent, float seconds);

  dtCrowd crowd;
  int searchesLeft = 0;
  /// Who may search first in the next frame.
  size_t firstInLine = 0;
};

}  // namespace vandrel::navigation
