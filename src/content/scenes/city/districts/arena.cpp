/*
 * Builds the arena in rings around its floor: coloured discs, a circle of stands broken by two
 * arches, then floodlights, trees and stalls outside. Everything past the discs is placed by
 * bearing and radius.
 */
#include "content/art/buildings/works.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/scenes/city/plot.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr int kStands = 24;
constexpr float kRadius = 38, kGateRadius = 47;

Vec2 Around(float bearing, float radius) { return City::FromAbove(AngleAxis(bearing, kUp) * kForward * radius); }

const PlotFeature kArena("Arena", City::FromAbove(Sites::kArenaFloor.position), [](Plot& plot) {
  plot.Disc({}, kRadius + 1, Lerp(Sand, Tan, 0.35f), 1);
  plot.Disc({}, 25, White, 2);
  plot.Disc({}, 24.4f, Sand, 3);
  plot.Disc({}, 5, Coral, 4);
  for (int stand = 0; stand < kStands; ++stand) {
    const float bearing = stand * 360.f / kStands;
    // Exact comparison works because 24 stands give whole steps of 15 degrees. Another count must
    // still land on south and west, or an arch is lost.
    if (bearing == kSouth || bearing == kWest) {
      plot.Put(ArenaArch(plot.era), Around(bearing, kGateRadius + 2), bearing);
    } else {
      plot.Put(Grandstand(stand, kStands, kRadius, plot.era), Around(bearing, kRadius), bearing + 180);
    }
  }
  for (float bearing : {45.f, 135.f, 225.f, 315.f}) {
    plot.Put(Floodlight(), Around(bearing, 51), bearing + 180);
    for (float turn : {-12.f, 12.f}) {
      plot.Disc(Around(bearing + turn, 56), 3, Grass);
      plot.Plant(LeafyTree(), Around(bearing + turn, 56), 1.2f);
    }
  }
  for (int i = 0; i < 2; ++i) plot.Put(MarketStall(i), Around(220 + i * 10, 61), 225);
});

}  // namespace
}  // namespace vandrel
