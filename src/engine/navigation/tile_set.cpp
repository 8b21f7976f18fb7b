/*
 * Keeps a grid of baked tiles over the area and a queue of those out of date. Invalidate queues
 * tiles; Mend takes them from the front, gathers their colliders and cuts on the calling thread,
 * shares out the baking, then swaps the results into the Detour mesh. The constructor does the
 * first bake by the same route. Gathering also records the layers that ground was found on, which
 * OnGround needs for its ray.
 */
#include "engine/navigation/tile_set.h"

#include <atomic>
#include <thread>

#include "engine/core/find.h"
#include "engine/physics/physics.h"

namespace vandrel::navigation {
namespace {

constexpr int kMostTilesAcross = 32;
constexpr int kSearchNodes = 4096;
constexpr size_t kMostThreads = 4;
constexpr size_t kTilesWorthAThread = 8;
/// Farther than anything is built from the origin.
constexpr float kFar = 1e5f;

std::vector<TileData> BakeAll(const std::vector<TileSource>& sources, const NavMesh& settings) {
  std::vector<TileData> baked(sources.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i; (i = next++) < sources.size();) baked[i] = BakeTile(sources[i], settings);
  };
  // The calling thread works too, so fewer than 16 tiles get no helper, 16 get one, and 32 or more
  // get three.
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < std::min(kMostThreads, sources.size() / kTilesWorthAThread)) helpers.emplace_back(work);
  work();
  // Joins the helpers, which may still be writing into `baked` until then.
  helpers.clear();
  return baked;
}

}  // namespace

TileSet::TileSet(const NavMesh& settings) : settings(settings), area(settings.area) {
  if (area.IsEmpty()) {
    for (const auto* collider : SceneryIn({Vec3(-kFar), Vec3(kFar)})) area.Include(collider->bounds);
    // Adds one agent height above and one below.
    area = Bounds::Around(area.Center(), area.Size() + Vec3(0, 2 * settings.agentHeight, 0));
  }
  const float widest = kMostTilesAcross * kTileSize;
  area = Bounds::Around(area.Center(), glm::min(area.Size(), Vec3(widest, kInfinity, widest)));
  columns = std::clamp(CeilToInt(area.Size().x / kTileSize), 1, kMostTilesAcross);
  rows = std::clamp(CeilToInt(area.Size().z / kTileSize), 1, kMostTilesAcross);

  const dtNavMeshParams layout{
      {area.min.x, area.min.y, area.min.z}, kTileSize, kTileSize, columns * rows, kPolygonsPerTile};
  if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) {
    throw std::runtime_error("could not make the navigation mesh");
  }
  Invalidate(area);
  Mend(stale.size());
}

void TileSet::Invalidate(const Bounds& bounds) {
  // A tile is also baked from the ground just past its edge, so a change there counts. With a 1.5
  // m border, bounds from 18 m to 19 m widen to 16.5 and 20.5, and touch tiles 0 and 1.
  const float border = BorderCells(settings) * kCellSize;
  const Vec3 low = (bounds.min - border - area.min) / kTileSize, high = (bounds.max + border - area.min) / kTileSize;
  for (int z = std::max(FloorToInt(low.z), 0); z < rows && z <= high.z; ++z) {
    for (int x = std::max(FloorToInt(low.x), 0); x < columns && x <= high.x; ++x) {
      if (std::ranges::find(stale, Cell(x, z)) == stale.end()) stale.emplace_back(x, z);
    }
  }
}

void TileSet::Mend(size_t count) {
  if (stale.empty()) return;
  const auto end = stale.begin() + static_cast<ptrdiff_t>(std::min(count, stale.size()));
  const std::vector<Cell> cells(stale.begin(), end);
  stale.erase(stale.begin(), end);

  const Refs<NavObstacle> obstacles = FindAll<NavObstacle>();
  std::vector<TileSource> sources;
  for (const Cell& cell : cells) sources.push_back(Gather(cell, obstacles));
  const std::vector<TileData> baked = BakeAll(sources, settings);
  for (size_t i = 0; i < cells.size(); ++i) {
    // The old tile goes even when the new bake is empty, or the mesh would keep ground that is no
    // longer there.
    mesh.removeTile(mesh.getTileRefAt(cells[i].first, cells[i].second, 0), nullptr, nullptr);
    // The mesh frees the bytes itself once it has taken them; if it refuses them, they are still
    // ours to free.
    if (baked[i].bytes && dtStatusFailed(mesh.addTile(baked[i].bytes, baked[i].size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(baked[i].bytes);
    }
  }
}

std::vector<const physics::ColliderProxy*> TileSet::SceneryIn(const Bounds& bounds) const {
  std::vector<const physics::ColliderProxy*> found;
  for (const Ref<Collider>& collider : Physics::OverlapBounds(bounds, settings.layers, Triggers::Ignore)) {
    if (collider->Proxy().IsScenery()) found.push_back(&collider->Proxy());
  }
  return found;
}

TileSource TileSet::Gather(Cell cell, const Refs<NavObstacle>& obstacles) {
  const auto [x, z] = cell;
  const Vec3 border = Flat(Vec3(BorderCells(settings) * kCellSize));
  const Vec3 corner = area.min + Vec3(x, 0, z) * kTileSize;
  // With the default radius, 19.2 m and 1.5 m on either side make 22.2 m, the 74 cells that
  // FindFloors lays out.
  TileSource source{x, z, {corner - border, corner + Vec3(kTileSize, area.Size().y, kTileSize) + border}};
  source.colliders = SceneryIn(source.bounds);
  for (const auto* collider : source.colliders) groundLayers = groundLayers | LayerMask::Of(collider->layer);
  for (const Ref<NavObstacle>& obstacle : obstacles) {
    const auto& cut = obstacle->Cut();
    if (cut && cut->GetBounds().Intersects(source.bounds)) source.cuts.push_back(*cut);
  }
  return source;
}

std::optional<Spot> TileSet::Nearest(Vec3 point, Vec3 reach) const {
  reach = glm::min(reach, Length(area.Size()));
  Spot spot;
  // Leaves the polygon at 0 when nothing is in reach.
  query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
  return spot.polygon ? std::optional(spot) : std::nullopt;
}

Vec3 TileSet::OnGround(Vec3 point) const {
  const float reach = settings.stepHeight;
  const auto hit = Physics::Raycast(point + kUp * reach, kDown, 2 * reach, groundLayers, Triggers::Ignore);
  // Only the height comes from the hit. If the ray meets something other than scenery first, the
  // point stays as it was.
  return hit && hit->collider->Proxy().IsScenery() ? Vec3(point.x, hit->point.y, point.z) : point;
}

}  // namespace vandrel::navigation
