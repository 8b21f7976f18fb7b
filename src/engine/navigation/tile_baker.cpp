/*
 * Turns one tile's colliders and obstacle boxes into a block of Detour data through a chain of
 * Recast stages. BakeTile makes a Bake for each call and runs FindFloors, TracePolygons and Pack
 * in that order, since each works on what the one before left in the members. The first closes the
 * floor that a walker cannot use, the second draws polygons around the rest, and the third copies
 * them out. A stage that fails or finds nothing walkable ends the bake with empty data.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace vandrel::navigation {
namespace {

using physics::Pose;
using physics::Shape;

constexpr float kCellHeight = 0.1f;
/// Islands of fewer cells, such as the top of a bin, are left out.
constexpr int kSmallestRegion = 40;
// In cells, so an outline may stray by 1.3 * 0.3 = 0.39 m; the two detail values below are in
// metres.
constexpr float kEdgeErrorCells = 1.3f;
constexpr float kDetailSpacing = 3;
constexpr float kDetailError = 0.25f;
// Detour accepts no more than six corners to a polygon.
constexpr int kCornersPerPolygon = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int CellsIn(float metres, float cell) { return CeilToInt(metres / cell - 1e-3f); }

/// The stages of one tile's bake.
class Bake {
 public:
  Bake(const TileSource& source, const NavMesh& settings)
      : source(source),
        settings(settings),
        border(BorderCells(settings)),
        height(CellsIn(settings.agentHeight, kCellHeight)),
        climb(CellsIn(settings.stepHeight, kCellHeight)) {}

  bool FindFloors() {
    const int cells = kTileCells + 2 * border;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, cells, cells, &source.bounds.min.x, &source.bounds.max.x, kCellSize,
                             kCellHeight)) {
      return false;
    }
    for (const physics::ColliderProxy* collider : source.colliders) Rasterize(*collider, *field);
    // Recast's ledge filter has to come after this one, which would otherwise undo its work.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterLedgeSpans(&context, height, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);
    if (!rcBuildCompactHeightfield(&context, height, climb, *field, *floors)) return false;

    // Only surfaces were rasterised, which leaves the ground inside a building looking free.
    for (const physics::ColliderProxy* collider : source.colliders) {
      if (collider->shape->IsConvex()) CloseInside(*collider->shape, collider->pose);
    }
    for (const NavObstacle::Block& cut : source.cuts) {
      CloseInside(Shape({.extents = cut.size / 2}), {cut.center, cut.rotation});
    }
    // Comes after the closing so that closed insides and cuts get clearance too: a 0.5 m radius
    // takes 2 cells, or 0.6 m, off each edge.
    return rcErodeWalkableArea(&context, CellsIn(settings.agentRadius, kCellSize), *floors);
  }

  bool TracePolygons() {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return rcBuildLayerRegions(&context, *floors, border, kSmallestRegion) &&
           rcBuildContours(&context, *floors, kEdgeErrorCells, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *floors, kDetailSpacing, kDetailError, *detail);
  }

  TileData Pack() {
    // A Detour query filter passes over a polygon that has no flags.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    dtNavMeshCreateParams tile{};
    // These arrays are only lent: dtCreateNavMeshData copies them into a block of its own, which
    // outlives this Bake.
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.detailMeshes = detail->meshes;
    tile.detailVerts = detail->verts;
    tile.detailVertsCount = detail->nverts;
    tile.detailTris = detail->tris;
    tile.detailTriCount = detail->ntris;
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.stepHeight;
    tile.tileX = source.x;
    tile.tileY = source.z;
    std::copy_n(polygons->bmin, 3, tile.bmin);
    std::copy_n(polygons->bmax, 3, tile.bmax);
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    TileData data;
    return tile.polyCount <= kPolygonsPerTile && dtCreateNavMeshData(&tile, &data.bytes, &data.size) ? data
                                                                                                     : TileData();
  }

 private:
  void Rasterize(const physics::ColliderProxy& collider, rcHeightfield& field) {
    const Pose toLocal = collider.pose.Inverted();
    std::vector<Vec3> corners =
        collider.shape->Triangles(source.bounds.Transformed(Compose(toLocal.position, toLocal.rotation)));
    for (Vec3& corner : corners) corner = collider.pose * corner;
    const float leastRise = std::cos(settings.maxSlope * kDegToRad);
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 normal = Normalized(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
      // Steep faces go in as well, as unwalkable, so that they still stand in the way. With
      // maxSlope 45 the least rise is 0.707: a 30 degree slope has 0.866 and passes, a 60 degree
      // one has 0.5 and does not.
      rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                          normal.y > leastRise ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb);
    }
  }

  /// Closes every floor cell on which a walker would stand in the shape.
  void CloseInside(const Shape& shape, const Pose& pose) {
    const Bounds bounds = shape.WorldBounds(pose);
    const Pose toLocal = pose.Inverted();
    const Vec3 origin = source.bounds.min;
    const auto cellAt = [&](float offset) { return std::clamp(FloorToInt(offset / kCellSize), 0, floors->width - 1); };
    for (int z = cellAt(bounds.min.z - origin.z); z <= cellAt(bounds.max.z - origin.z); ++z) {
      for (int x = cellAt(bounds.min.x - origin.x); x <= cellAt(bounds.max.x - origin.x); ++x) {
        const rcCompactCell& cell = floors->cells[x + z * floors->width];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
          const Vec3 foot =
              origin + Vec3((x + 0.5f) * kCellSize, floors->spans[i].y * kCellHeight, (z + 0.5f) * kCellSize);
          // The axis starts a step above the foot, to clear what the foot itself stands on: from
          // 0.5 m to 1.9 m up with the default settings.
          const physics::Capsule walker{foot + kUp * settings.stepHeight,
                                        foot + kUp * (settings.agentHeight - kCellHeight)};
          if (walker.a.y > bounds.max.y || walker.b.y < bounds.min.y) continue;
          if (shape.Overlaps(walker.Placed(toLocal))) floors->areas[i] = RC_NULL_AREA;
        }
      }
    }
  }

  const TileSource& source;
  const NavMesh& settings;
  const int border;
  const int height;
  const int climb;
  rcContext context{false};
  Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Baking, gathering and invalidating all take their margin from here and must agree on it: the
// default radius gives 2 + 3 = 5 cells, or 1.5 m.
int BorderCells(const NavMesh& settings) { return CellsIn(settings.agentRadius, kCellSize) + 3; }

TileData BakeTile(const TileSource& source, const NavMesh& settings) {
  if (source.colliders.empty()) return {};
  Bake bake(source, settings);
  return bake.FindFloors() && bake.TracePolygons() ? bake.Pack() : TileData();
}

}  // namespace vandrel::navigation
