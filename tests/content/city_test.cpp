/*
 * Checks the city's hand-placed coordinates against the loaded scenes: sites, ladders, pavements
 * and lanes against the colliders, enemy spawns against the navigation mesh. Moving a building or
 * a site can therefore fail a test here without any logic having changed. The last test jumps the
 * clock and reads the night lights.
 */
#include "content/scenes/city/sites.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "framework/layers.h"
#include "play/play_through.h"
#include "world/city_night.h"

namespace vandrel {
namespace {

constexpr LayerMask kScenery = LayerMask::Of(Layer::Default, Layer::Ledge);

/// The names of the solid things within `radius` of an upright line on `foot`.
std::string InTheWay(Vec3 foot, float radius) {
  std::string names;
  // The sphere is a unit larger than the radius and only gathers candidates; the loop narrows them
  // to an upright cylinder.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(foot + kUp, radius + 1, kScenery, Triggers::Ignore)) {
    const Vec3 nearest = collider->ClosestPoint(foot + kUp);
    // Anything whose nearest point is within 0.1 of the foot's height is let pass, so the floor
    // itself does not count as an obstacle.
    if (nearest.y > foot.y + 0.1f && Length(Flat(nearest - foot)) < radius) names += collider->object.Path() + " ";
  }
  return names;
}

TEST(CityTest, EverySiteIsClearAndOnTheGround) {
  PlayThrough game({.scene = "Test/Town"});
  for (const Site& site : Sites::All()) {
    SCOPED_TRACE(fmt::format("{}", site.position));
    EXPECT_EQ(InTheWay(site.position, site.radius), "");
    const auto ground = Physics::Raycast(site.position + kUp, kDown, 2);
    ASSERT_TRUE(ground);
    EXPECT_TRUE(Near(ground->point, site.position, 0.1f));
  }
  for (const Site& ladder : Sites::kLadders) {
    // The ray starts 0.3 along the ladder's forward and one unit above its top, so a distance of 1
    // means that the roof is level with the ladder's end.
    const Vec3 aboveRoof = ladder.position + ladder.Rotation() * kForward * 0.3f + kUp * (Sites::kLadderHeight + 1);
    EXPECT_NEAR(Physics::Raycast(aboveRoof, kDown).value().distance, 1, 0.1f);
  }
}

TEST(CityTest, PavementsAndLanesCanBeFollowedAllTheWayRound) {
  PlayThrough game({.scene = "Test/Town"});
  const auto expectOpen = [](const std::vector<Vec3>& loop, float halfWidth) {
    for (size_t i = 0; i < loop.size(); ++i) {
      // Raising the sphere by its radius plus 0.1 keeps it just off the ground: for 0.5 the centre
      // runs at 0.6. The remainder joins the last point to the first.
      const Vec3 from = loop[i] + kUp * (halfWidth + 0.1f), way = loop[(i + 1) % loop.size()] - loop[i];
      const auto hit = Physics::SphereCast(from, halfWidth, way, Length(way), kScenery | LayerMask::Of(Layer::Ground));
      EXPECT_FALSE(hit) << fmt::format("{} at {}", hit->collider->object.Path(), hit->point);
    }
  };
  for (const City::Block& block : City::Blocks()) expectOpen(block.PavementLoop(), 0.5f);
  for (Rect route : {City::kRingRoad, City::kBusRoute, City::kTramRoute}) {
    expectOpen(City::LaneLoop(City::Corners(route, 0)), 1.5f);
  }
}

TEST(CityTest, EnemiesCanStandWhereTheySpawn) {
  PlayThrough game({.scene = "City Future"});
  for (const Site& spawn : Sites::kEnemySpawns) EXPECT_TRUE(NavMesh::SamplePosition(spawn.position, 0.5f));
}

TEST(CityTest, TheLampsFollowTheClockWhereverItJumps) {
  PlayThrough game({.scene = "Test/Town"});
  // The hours run forward, past midnight and on to morning, so the lamps must switch both ways.
  for (auto [hour, dark] : {std::pair{12, false}, {22, true}, {3, true}, {9, false}}) {
    game.Do(fmt::format("clock {}", hour));
    game.Wait(0.1);
    EXPECT_EQ(Find<CityNight>()->nightLight->IsActive(), dark) << hour;
    EXPECT_EQ(Find<CityNight>()->BuildingMaterials[0]->GetColor("_Emissive_Color").a, dark) << hour;
  }
}

}  // namespace
}  // namespace vandrel
