#pragma once

#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace vandrel::navigation {

inline constexpr float kCellSize = 0.3f;
inline constexpr int kTileCells = 64;
inline constexpr float kTileSize = kCellSize * kTileCells;
inline constexpr int kPolygonsPerTile = 1024;

/// All that one tile is baked from.
struct TileSource {
  int x = 0;
  int z = 0;
  /// The tile with its border.
  Bounds bounds;
  std::vector<const physics::ColliderProxy*> colliders;
  std::vector<NavObstacle::Block> cuts;
};

/// Memory from Detour's allocator, for a mesh to take over. Null where nothing is walkable.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

/// How many cells around a tile have a bearing on it.
int BorderCells(const NavMesh& settings);

/// Changes nothing, so tiles can be baked side by side while the main thread waits.
TileData BakeTile(const TileSource& source, const NavMesh& settings);

}  // namespace vandrel::navigation
