#include "content/actors/enemies/civilian.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "packages/animal/waypoint.h"

namespace vandrel {
namespace {

/// The plaza is busy; every other block near it has a few people.
constexpr int kInPlaza = 8, kInOtherBlock = 2, kCivilians = 30;
/// One in this many has a television for a head.
constexpr int kTelevisionEvery = 10;

/// Waypoints at the corners of a block's pavement, each leading to the next.
Refs<Object> AddWalk(Object& parent, const std::vector<Vec3>& corners) {
  Refs<Object> stops;
  for (const Vec3& corner : corners) stops.push_back(parent.AddChild("Waypoint", corner));
  for (size_t i = 0; i < stops.size(); ++i) stops[i]->Add<Waypoint>().nextTargets = {stops[(i + 1) % stops.size()]};
  return stops;
}

EnemyType TypeOf(int number) {
  if (number % kTelevisionEvery == kTelevisionEvery / 2) return EnemyType::TVMAN;
  return Random().Chance(0.5f) ? EnemyType::CivilMale : EnemyType::CivilFemale;
}

const CityFeature kCivilianFeature("Civilians", CityStage::Inhabitants, [](Scene& scene, EraType) {
  std::vector<City::Block> blocks(City::Blocks().begin(), City::Blocks().end());
  std::ranges::stable_sort(blocks, {}, [](const City::Block& block) { return Length(block.cell.Center()); });

  Object& routes = scene.Create("Pavement routes");
  int placed = 0;
  for (auto block = blocks.begin(); placed < kCivilians && block != blocks.end(); ++block) {
    std::vector<Vec3> corners = block->PavementLoop();
    const std::array walks{AddWalk(routes, corners), AddWalk(routes, {corners.rbegin(), corners.rend()})};
    const int count = block->district == City::District::Plaza ? kInPlaza : kInOtherBlock;
    for (int i = 0; i < count; ++i) {
      const Refs<Object>& walk = walks[i % walks.size()];
      const size_t side = (placed + i / walks.size()) % walk.size();
      Object& next = *walk[(side + 1) % walk.size()];
      AddStroller(TypeOf(placed + i), Lerp(walk[side]->Position(), next.Position(), Random().Range(0.1f, 0.9f)), next);
    }
    placed += count;
  }
});

}  // namespace
}  // namespace vandrel
