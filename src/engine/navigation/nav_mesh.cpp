#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/roster.h"
#include "engine/physics/physics.h"

namespace vandrel {

using navigation::Roster;

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

Ref<NavMesh> NavMesh::Current() { return Roster::Current().mesh; }

void NavMesh::OnEnable() {
  if (Current()) Current()->SetEnabled(false);
  Roster::Current().mesh = *this;
  Physics::SceneryChanged().Add(*this, [this](int layer, const Bounds& bounds) {
    if (layers.Has(layer)) Invalidate(bounds);
  });
}

void NavMesh::OnStart() {
  // If something asked for the mesh while the scene was waking, parts of the scene came after the bake.
  GetCrowd().tiles.Mend(SIZE_MAX);
}

void NavMesh::OnDisable() {
  if (crowd) {
    for (NavAgent* agent : Roster::Current().agents) crowd->Leave(*agent);
  }
  crowd.reset();
  tiles.reset();
  Physics::SceneryChanged().Remove(*this);
  Roster::Current().mesh = nullptr;
}

navigation::Crowd& NavMesh::GetCrowd() {
  if (!crowd) {
    tiles = std::make_unique<navigation::TileSet>(*this);
    crowd = std::make_unique<navigation::Crowd>(*tiles);
  }
  return *crowd;
}

void NavMesh::Invalidate(const Bounds& bounds) {
  if (tiles) tiles->Invalidate(bounds);
}

void NavMesh::Advance(std::span<NavAgent* const> agents, float seconds) {
  GetCrowd().tiles.Mend(1);
  if (seconds > 0) crowd->Advance(agents, seconds);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
  if (!Current()) return std::nullopt;
  const navigation::TileSet& baked = Current()->GetCrowd().tiles;
  // The mesh may lie a little above the ground that the answer is on.
  const auto spot = baked.Nearest(point, Vec3(maxDistance) + kUp * Current()->stepHeight);
  if (!spot) return std::nullopt;
  const Vec3 found = baked.OnGround(spot->point);
  return Distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

}  // namespace vandrel
