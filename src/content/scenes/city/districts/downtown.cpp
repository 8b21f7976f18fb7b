/*
 * Fills the middle of the city: the towers of the skyline, the town hall's square and two shopping
 * blocks. Both blocks come from one function, which differs only in the trades it is given and
 * also fits a climbing yard between the shops.
 */
#include "content/art/buildings/facade.h"
#include "content/art/buildings/town_buildings.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/districts/climbing_yard.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/skyline.h"

namespace vandrel {
namespace {

static_assert(kStorey == City::kFloorHeight, "the rooftop sites count on it");

const PlotFeature kTowers("Downtown", {0, 0}, [](Plot& plot) {
  for (const TowerPlan& tower : kSkyline) {
    plot.Put(Tower(tower.kind, tower.floors, tower.variant, plot.era), tower.place);
    // Planters flank the mouths of the lanes between the towers.
    const Vec2 middle = glm::round(tower.place / City::kRoadSpacing) * City::kRoadSpacing;
    // Each part is 1 or -1, so a single offset serves all four corners around the middle, pointing
    // towards the tower's own.
    const Vec2 outward = glm::sign(tower.place - middle);
    plot.Put(Planter(), middle + outward * Vec2(5.5f, 20.9f));
    plot.Put(Planter(), middle + outward * Vec2(21, 7.5f), kEast);
  }
});

const PlotFeature kTownHall("Town Hall Square", {0, 52}, [](Plot& plot) {
  plot.Put(TownHall(plot.era), {0, 0}, kSouth);
  plot.Pave({{-1.6f, -13.5f}, {1.6f, -6.5f}}, Palette::Maroon);
  // Lawn, hedge and planting are laid once for each side, mirrored by the sign.
  for (float side : {-1.f, 1.f}) {
    plot.Pave({{side * 14 - 7, -12.8f}, {side * 14 + 7, -7.2f}}, Palette::Grass);
    plot.Fence(Hedge(), {side * 7.5f, -12.2f}, {side * 19.5f, -12.2f});
    for (float z : {-9.f, -2.f, 5.f}) plot.Plant(Poplar(), {side * 19, z});
    for (float x : {9.f, 12.f, 15.f}) plot.Plant(Flowers(1), {side * x, -9.6f}, 1.4f);
  }
});

/// Shops around a yard. The two in the middle of the north side have flat roofs to climb to.
void ShoppingBlock(Plot& plot, Vec2 origin, const std::array<int, 10>& trades) {
  constexpr float kFrontage = 10.75f, kRow = 16;
  Refs<Object> north;
  // Trades 0 to 3 face north, 4 to 7 south, 8 west and 9 east. Subtracting 1.5 centres each row of
  // four: the shops stand at -16.125, -5.375, 5.375 and 16.125.
  for (int i = 0; i < 4; ++i) {
    north.push_back(plot.Put(Shop(trades[i], plot.era), {(i - 1.5f) * kFrontage, kRow}, kNorth));
    plot.Put(Shop(trades[4 + i], plot.era), {(i - 1.5f) * kFrontage, -kRow}, kSouth);
  }
  Object& west = plot.Put(Shop(trades[8], plot.era), {-kRow, 5.1f}, kWest);
  plot.Put(Shop(trades[9], plot.era), {kRow, 5.1f}, kEast);
  // The shops must exist first, since the yard parents its ladder and ledges to them; north[1] and
  // north[2] are the middle pair. The yard takes a place in the city while Put takes offsets, so
  // origin has to equal the middle of the plot.
  AddClimbingYard(plot.root, City::OnGround(origin), {west, *north[1], *north[2]});

  plot.Plant(AutumnTree(), {6, -4});
  for (float side : {-1.f, 1.f}) {
    // The comparison adds 1 on the east side, so the two tables get different variants.
    plot.Put(CafeTable(trades[8] + (side > 0)), {side * 18.5f, -7.5f}, side * 30);
    plot.Put(VendingMachine(), {side * 14.5f, -1}, kSouth);
    plot.Put(OilDrum(1), {side * 8.5f, -9.6f});
    plot.Put(Crate(), {side * 7, -9.6f}, side * 15);
  }
}

constexpr Vec2 kEastShops{60, 0}, kSouthShops{0, -60};

const PlotFeature kHighStreet("High Street", kEastShops, [](Plot& plot) {
  ShoppingBlock(plot, kEastShops, {1, 2, 4, 3, 5, 0, 7, 6, 0, 2});
});
const PlotFeature kMarketStreet("Market Street", kSouthShops, [](Plot& plot) {
  ShoppingBlock(plot, kSouthShops, {3, 6, 0, 5, 2, 1, 4, 7, 4, 6});
});

}  // namespace
}  // namespace vandrel
