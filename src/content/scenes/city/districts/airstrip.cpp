/*
 * Lays out the runway, the slabs beside it and the airfield's buildings and clutter. The plot's
 * middle is the city's origin, so positions from City and Sites are used here without conversion.
 */
#include "content/art/buildings/works.h"
#include "content/art/nature/plants.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/plot.h"

namespace vandrel {
namespace {

using namespace Palette;

void Runway(Plot& plot) {
  constexpr Rect kStrip = City::kRunway;
  const float middle = kStrip.Center().y, paint = Plot::CoatHeight(3);
  plot.Pave(kStrip, Asphalt);
  // Dashes 8 long with gaps of 8: the thirteenth starts at 92, so the line runs evenly from -100
  // to 100.
  Patch(plot.paint, {{-100, middle - 0.3f}, {-92, middle + 0.3f}}, paint, White).Repeat(13, {16, 0, 0});
  // Seven bars at steps of 2.47 fill the band from 8 below the middle to 8 above it, and the
  // mirror repeats them at the other end.
  Patch(plot.paint, {{114, middle - 8}, {126, middle - 6.8f}}, paint, White).Repeat(7, {0, 0, 2.47f}).Mirror();
  for (float z : {kStrip.min.y + 0.5f, kStrip.max.y - 0.5f}) {
    Patch(plot.paint, {{kStrip.min.x, z - 0.15f}, {kStrip.max.x, z + 0.15f}}, paint, White);
    plot.paint.Lathe({kStrip.min.x, paint, z}, {{0.3f, 0}, {0, 0.3f}}, Glow(Butter), 4).Repeat(21, {13, 0, 0});
  }
}

const PlotFeature kAirstrip("Airstrip", {0, 0}, [](Plot& plot) {
  Runway(plot);
  plot.PaveInSlabs({{-75, City::kTownEdge}, {80, City::kRunway.min.y}}, 8, Concrete, Concrete * 0.95f);
  for (const Site& stand : Sites::kPlanes) {
    plot.Pave({{stand.position.x - 0.15f, 168}, {stand.position.x + 0.15f, City::kRunway.min.y}}, Yellow, 3);
  }
  for (float x : {-60.f, -32.f}) plot.Put(Hangar(plot.era), {x, 175});
  plot.Put(ControlTower(plot.era), {70, 176}, kSouth);
  plot.Put(StorageTank(plot.era), {86, 168});
  plot.Put(Windsock(), {92, 187}, 70);
  plot.Row(TrafficCone(), {44, 172}, {44, 186}, 5);
  for (int i = 0; i < 4; ++i) plot.Put(OilDrum(0), {-17 + i * 0.85f, 165.f + i % 2 * 0.7f});
  // The two fences leave the stretch from -80 to 92 open for the slabs and the buildings.
  plot.Fence(RailFence(), {-148, 162}, {-80, 162});
  plot.Fence(RailFence(), {148, 162}, {92, 162});
  plot.Scatter({GrassTuft(), Flowers(0), Flowers(2)}, City::kAirfield, 140);
});

}  // namespace
}  // namespace vandrel
