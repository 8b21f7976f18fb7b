/*
 * Answers casts and overlap queries from the current world's collider trees, and edits the rules
 * for which colliders meet. Each cast becomes a swept capsule: a ball is one whose ends coincide,
 * and a ray is a ball of radius 0. `Search` brings the world up to date if automatic syncing is
 * on, then passes candidates from the trees to a finer test. Queries that return several results
 * sort them, so that their order does not depend on how the trees are walked.
 */
#include "engine/physics/physics.h"

#include "engine/core/find.h"
#include "engine/physics/simulation/world.h"

namespace vandrel::Physics {

using physics::Capsule;
using physics::ColliderProxy;
using physics::LayeredColliderTrees;
using physics::World;

namespace {

// Caps the default infinite distance, so that the sweep has a finite end.
constexpr float kLongestCast = 1e5f;

// How `Cast` treats hits: `Nearest` shortens the cast at each one, and only `AllWithStart` keeps
// colliders that the shape starts in.
enum class Wanted { Nearest, All, AllWithStart };

/// Calls `search(trees, mask, visit)` for the solids and, if wanted, the triggers.
void Search(LayerMask mask, Triggers triggers, auto search, auto visit) {
  World& world = World::Current();
  if (world.autoSync) world.Sync();
  search(world.solids, mask, visit);
  if (triggers == Triggers::Hit) search(world.triggers, mask, visit);
}

void Cast(const Capsule& capsule, Vec3 direction, float distance, LayerMask mask, Triggers triggers, Wanted wanted,
          auto take) {
  direction = Normalized(direction);
  distance = Min(distance, kLongestCast);
  // One infinite or NaN component makes the sum non-finite, so a single check covers both ends and
  // the direction. A `Linecast` between equal points has no direction and ends here as a miss.
  if (IsZero(direction) || !IsFinite(capsule.a + capsule.b + direction) || distance < 0) return;
  Search(
      mask, triggers,
      [&](const LayeredColliderTrees& trees, LayerMask mask, auto visit) {
        trees.ForEachAlong(capsule.GetBounds(), direction, distance, mask, visit);
      },
      [&](const ColliderProxy& collider) {
        const std::optional<physics::ShapeHit> hit = collider.Cast(capsule, direction, distance);
        if (!hit || (hit->startedInside && wanted != Wanted::AllWithStart)) return;
        // Both callbacks hold `distance` by reference. After a hit at 5, later candidates are cast
        // only up to 5, and the triggers, searched after the solids, start from that limit too.
        // `CapsuleCast` relies on this, as it simply keeps the last hit taken.
        if (wanted == Wanted::Nearest) distance = hit->distance;
        take(RayHit{collider.owner, hit->point, hit->normal, hit->distance});
      });
}

std::vector<RayHit> CastAll(const Capsule& capsule, Vec3 direction, float distance, LayerMask mask, Triggers triggers,
                            Wanted wanted) {
  std::vector<RayHit> hits;
  Cast(capsule, direction, distance, mask, triggers, wanted, [&](const RayHit& hit) { hits.push_back(hit); });
  // Ids settle equal distances, as when several colliders hold the start of a sphere and all
  // report 0.
  std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Proxy().id); });
  return hits;
}

Refs<Collider> Overlap(const Bounds& bounds, LayerMask mask, Triggers triggers, auto touches) {
  Refs<Collider> found;
  Search(
      mask, triggers,
      [&](const LayeredColliderTrees& trees, LayerMask mask, auto visit) { trees.ForEachIn(bounds, mask, visit); },
      [&](const ColliderProxy& collider) {
        // For `OverlapBounds` this comparison is the whole test, as its `touches` accepts
        // everything. For capsules it is a cheap rejection ahead of the shape test.
        if (collider.bounds.Intersects(bounds) && touches(collider)) found.push_back(collider.owner);
      });
  std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Proxy().id; });
  return found;
}

void SetPair(std::array<LayerMask, Layer::Count>& matrix, int a, int b, bool on) {
  // Writes both halves to keep the matrix symmetric: for layers 2 and 5, row 2 changes bit 5 and
  // row 5 changes bit 2. `at` throws on a layer outside the matrix.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    matrix.at(row) = on ? matrix.at(row) | LayerMask::Of(column) : matrix.at(row) & ~LayerMask::Of(column);
  }
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
  return SphereCast(origin, 0, direction, distance, mask, triggers);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  // The length is passed separately because `Cast` normalizes the direction.
  return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                                 Triggers triggers) {
  return CapsuleCast(origin, origin, radius, direction, distance, mask, triggers);
}

std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance, LayerMask mask,
                                  Triggers triggers) {
  std::optional<RayHit> nearest;
  Cast({a, b, radius}, direction, distance, mask, triggers, Wanted::Nearest, [&](const RayHit& hit) { nearest = hit; });
  return nearest;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
  return CastAll({origin, origin}, direction, distance, mask, triggers, Wanted::All);
}

std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                                  Triggers triggers) {
  return CapsuleCastAll(origin, origin, radius, direction, distance, mask, triggers);
}

std::vector<RayHit> CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance, LayerMask mask,
                                   Triggers triggers) {
  return CastAll({a, b, radius}, direction, distance, mask, triggers, Wanted::AllWithStart);
}

Refs<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return OverlapCapsule(center, center, radius, mask, triggers);
}

Refs<Collider> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Triggers triggers) {
  const Capsule capsule{a, b, radius};
  return Overlap(capsule.GetBounds(), mask, triggers, [&](const ColliderProxy& collider) {
    // The capsule is carried into the collider's space, where the shape is defined, instead of
    // moving the shape into the world.
    return collider.shape->Overlaps(capsule.Placed(collider.pose.Inverted()));
  });
}

Refs<Collider> OverlapBounds(const Bounds& bounds, LayerMask mask, Triggers triggers) {
  return Overlap(bounds, mask, triggers, [](const ColliderProxy&) { return true; });
}

void SetLayerContact(int layer, LayerMask others, LayerContact contact) {
  World& world = World::Current();
  for (int other = 0; other < Layer::Count; ++other) {
    if (!others.Has(other)) continue;
    // `Full` sets both bits, `TriggersOnly` clears blocking and sets sensing, and `None` clears
    // both.
    SetPair(world.blocking, layer, other, contact == LayerContact::Full);
    SetPair(world.sensing, layer, other, contact != LayerContact::None);
  }
  // Writing the matrices notifies no collider, so each one found is told to rebind under the new
  // rules.
  for (const Ref<Collider>& collider : FindAll<Collider>()) collider->Proxy().NoteRebound();
}

LayerMask BlockingLayers(int layer) { return World::Current().blocking.at(layer); }

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Each collider lists the other, so the pair can be recognised from either side.
  for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    Refs<Collider>& ignored = one->Proxy().ignored;
    // Erasing first keeps a repeated call from listing the same collider twice, and also drops
    // references to colliders that no longer exist.
    std::erase_if(ignored, [gone = other](const Ref<Collider>& old) { return !old || old.Get() == gone; });
    if (ignore) ignored.push_back(other);
    one->Proxy().NoteRebound();
  }
}

Event<int, const Bounds&>& SceneryChanged() { return World::Current().sceneryChanged; }

bool AutoSyncTransforms() { return World::Current().autoSync; }
void SetAutoSyncTransforms(bool on) { World::Current().autoSync = on; }
void SyncTransforms() { World::Current().Sync(); }

}  // namespace vandrel::Physics
