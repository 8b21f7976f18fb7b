/*
 * Paves and furnishes the town's central square. The feature lays slabs over the whole lot, then
 * FountainCourt and four calls of Lawn build up paving in higher layers, and loose props fill the
 * edges. Positions count from the middle of the plaza, which is also the city's origin.
 */
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/plumes.h"
#include "content/scenes/city/street_lamps.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Vec2 kFountainPlace{0, 7};

void FountainCourt(Plot& plot) {
  // The discs shrink as their layer rises, leaving rings 0.6 and 3 wide in view.
  plot.Disc(kFountainPlace, 9.4f, Cream, 2);
  plot.Disc(kFountainPlace, 8.8f, Lerp(Brick, Peach, 0.5f), 3);
  plot.Disc(kFountainPlace, 5.8f, Cream, 4);
  AddSpray(plot.Put(Fountain(), kFountainPlace), kFountainSpout);
  const auto around = [](float bearing, float radius) {
    // Bearings run clockwise from north: 90 at radius 9 gives {9, 7}. Adding 180 to a bearing
    // turns a bench or lamp back toward the fountain.
    return kFountainPlace + City::FromAbove(AngleAxis(bearing, kUp) * kForward * radius);
  };
  for (float bearing : {35.f, 120.f, 240.f, 325.f}) plot.Put(Bench(), around(bearing, 8), bearing + 180);
  for (float bearing : {60.f, 145.f, 215.f, 300.f}) plot.Put(Planter(), around(bearing, 8.2f), bearing);
  for (float bearing : {90.f, 270.f}) PutStreetLamp(plot, around(bearing, 9), bearing + 180);
}

void Lawn(Plot& plot, Rect lawn) {
  plot.Pave(City::Inset(lawn, -0.35f), Cream, 2);
  plot.PaveInSlabs(lawn, 2.2f, Grass, Grass * 0.96f, 3);
  plot.Plant(BlossomTree(), lawn.Center(), 1.15f);
  int corner = 0;
  for (Vec3 at : City::Corners(City::Inset(lawn, 1.3f))) {
    // `corner` is already raised when Flowers reads it: 0 and 2 give Flowers(0) and Flowers(1),
    // while 1 and 3 give bushes, so like plants stand diagonally opposite.
    plot.Plant(corner++ % 2 ? Bush() : Flowers(corner / 2), City::FromAbove(at));
  }
}

const PlotFeature kPlaza("Plaza", {0, 0}, [](Plot& plot) {
  plot.PaveInSlabs({{-21.5f, -21.5f}, {21.5f, 21.5f}}, 2.15f, Lerp(Sand, Cream, 0.45f), Lerp(Sand, Peach, 0.5f));
  FountainCourt(plot);
  for (float x : {-16.f, 16.f}) {
    for (float z : {-16.f, 16.f}) Lawn(plot, {{x - 4, z - 4}, {x + 4, z + 4}});
  }

  for (int i = 0; i < 3; ++i) {
    plot.Put(MarketStall(i), {17.5f, i * 4.6f - 3}, kWest);
    plot.Put(CafeTable(i), {i % 2 ? -13.5f : -17.5f, i * 3.2f + 3}, i * 50.f);
  }
  for (Vec2 at : {Vec2(8.2f, -1.4f), Vec2(9.5f, -0.9f), Vec2(17.5f, -6.6f)}) plot.Put(Crate(), at, at.x * 40);
  plot.Put(Crate(), {8.8f, -1.1f}, 20, 1.1f);
  plot.Row(TrafficCone(), {-8.5f, -6}, {-7, -1.5f}, 4);
  plot.Put(VendingMachine(), {-19.5f, -8}, kEast);
  plot.Put(PhoneBox(), {-19.5f, -10});
  for (float side : {-1.f, 1.f}) {
    plot.Put(Bench(), {side * 10.6f, -16}, -side * 90);
    plot.Put(LitterBin(), {side * 10.6f, -14.2f});
    PutStreetLamp(plot, {side * 10.6f, -11.5f}, -side * 90);
  }
});

}  // namespace
}  // namespace vandrel
