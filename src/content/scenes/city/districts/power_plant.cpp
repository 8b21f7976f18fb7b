/*
 * Sets out the power plant on a block two cells long: smoking towers, hall, tank, fencing and a
 * round pad under four machine sites. The plot takes offsets from kMiddle while the sites hold
 * city positions, so Pad subtracts it.
 */
#include "content/art/buildings/works.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/plumes.h"

namespace vandrel {
namespace {

constexpr Vec2 kMiddle{120, -90};

/// Marks where a machine stands.
void Pad(Plot& plot, const Site& site) {
  // The grey disc is 0.4 smaller and one layer higher, so the gold shows as a rim around it.
  plot.Disc(City::FromAbove(site.position) - kMiddle, site.radius, Palette::Gold, 1);
  plot.Disc(City::FromAbove(site.position) - kMiddle, site.radius - 0.4f, Palette::Grey, 2);
}

const PlotFeature kPowerPlant("Power Plant", kMiddle, [](Plot& plot) {
  for (float z : {-40.f, -17.f})
    AddSmoke(plot.Put(CoolingTower(plot.era), {10.5f, z}), kUp * (kCoolingTowerHeight - 1), 6);
  plot.Put(TurbineHall(plot.era), {13, 22}, kWest);
  plot.Put(StorageTank(plot.era), {6, 1});
  plot.Row(Transformer(), {1, 35}, {17, 35.5f}, 4, kNorth);
  for (int i = 0; i < 5; ++i) plot.Put(OilDrum(2), {3 + i * 0.85f, 7.5f + i % 2 * 0.7f});
  plot.Fence(SiteFence(), {21.2f, -51}, {21.2f, 33});
  plot.Row(RoadBarrier(), {-20.5f, 4}, {-20.5f, 25}, 2, kEast);
  for (const Site& site : {Sites::kHamsterWheels[0], Sites::kHamsterWheels[1], Sites::kPushedWheel, Sites::kPortal})
    Pad(plot, site);
});

}  // namespace
}  // namespace vandrel
