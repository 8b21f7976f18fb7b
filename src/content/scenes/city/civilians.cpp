#include "content/actors/enemies/civilian.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "packages/animal/waypoint.h"

namespace vandrel {
namespace {

/// The plaza is busy, and the blocks nearest to it have a few people each.
constexpr int kAroundFountain = 6, kAroundPlaza = 4, kAroundBlock = 2, kBusyBlocks = 11;
constexpr Rect kFountainWalk{{-10, -6}, {10, 18}};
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

/// Spreads `count` more people around a loop, half of them going each way.
void Populate(Object& routes, const std::vector<Vec3>& corners, int count, int& placed) {
  const std::array walks{AddWalk(routes, corners), AddWalk(routes, {corners.rbegin(), corners.rend()})};
  for (int i = 0; i < count; ++i, ++placed) {
    const Refs<Object>& walk = walks[i % walks.size()];
    const size_t side = (placed / walks.size() + i) % walk.size();
    Object& next = *walk[(side + 1) % walk.size()];
    AddStroller(TypeOf(placed), Lerp(walk[side]->Position(), next.Position(), Random().Range(0.1f, 0.9f)), next);
  }
}

const CityFeature kCivilians("Civilians", CityStage::Inhabitants, [](Scene& scene, EraType) {
  std::vector<City::Block> blocks(City::Blocks().begin(), City::Blocks().end());
  std::ranges::stable_sort(blocks, {}, [](const City::Block& block) { return Length(block.cell.Center()); });

  Object& routes = scene.Create("Pavement routes");
  int placed = 0;
  Populate(routes, City::Corners(kFountainWalk), kAroundFountain, placed);
  for (const City::Block& block : std::span(blocks).first(kBusyBlocks)) {
    Populate(routes, block.PavementLoop(), block.district == City::District::Plaza ? kAroundPlaza : kAroundBlock,
             placed);
  }
});

}  // namespace
}  // namespace vandrel
