#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/tile_baker.h"

namespace vandrel::navigation {

/// A point on the mesh.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

/// The baked mesh: a grid of tiles, each of which can be baked again.
class TileSet {
 public:
  /// Bakes it all.
  explicit TileSet(const NavMesh& settings);

  void Invalidate(const Bounds& bounds);
  /// Bakes up to `count` of the tiles that are out of date, oldest first.
  void Mend(size_t count);

  /// The nearest spot on a polygon that comes within `reach` of `point` on each axis.
  std::optional<Spot> Nearest(Vec3 point, Vec3 reach) const;
  /// The mesh is only as fine as its cells: this is `point` on the colliders that it was baked from.
  Vec3 OnGround(Vec3 point) const;

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;

 private:
  using Cell = std::pair<int, int>;

  std::vector<const physics::ColliderProxy*> SceneryIn(const Bounds& bounds) const;
  TileSource Gather(Cell cell, const Refs<NavObstacle>& obstacles);

  const NavMesh& settings;
  Bounds area;
  int columns = 0;
  int rows = 0;
  LayerMask groundLayers;
  std::vector<Cell> stale;
};

}  // namespace vandrel::navigation
