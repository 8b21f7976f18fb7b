/*
 * Lays out the farm and the park, each as one plot with helpers for its larger pieces. Positions
 * are offsets from the plot's middle, so sites given in city coordinates have the park's middle
 * subtracted first, while the pond, which is added straight to the root, has it added back.
 */
#include "content/art/buildings/town_buildings.h"
#include "content/art/buildings/works.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/art/water.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/street_lamps.h"
#include "content/scenes/city/wreckable.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/auto_rotate.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Color kDirt = Lerp(Tan, Sand, 0.55f);
// Serves both as the plot's middle and in the conversions to and from city positions, so the two
// can't drift apart.
constexpr Vec2 kParkMiddle{-120, 30};

void Mill(Plot& plot, Vec2 place) {
  // The sails are a child at the hub, so they can spin while the mill stands still.
  Object& sails = plot.Put(Windmill(plot.era), place, 150).AddChild("Sails", kWindmillHub);
  sails.Add<MeshRenderer>(Shared<Mesh>("City/Windmill Sails", WindmillSails), CityMaterial());
  sails.Add<AutoRotate>().RotationSpeed = {0, 0, 25};
}

void Fields(Plot& plot) {
  for (int field = 0; field < 3; ++field) {
    // Fields are 12.6 wide at steps of 13.5, which leaves a strip of 0.9 between them. They start
    // at 11, 24.5 and 38.
    const float x = 11 + field * 13.5f;
    plot.Pave({{x, -20}, {x + 12.6f, -3}}, Lerp(Brown, Fawn, 0.3f));
    for (float half : {3.3f, 9.3f}) plot.Row(CropRow(field), {x + half, -18.5f}, {x + half, -4.5f}, 6);
  }
}

const PlotFeature kFarm("Farm", {-90, 120}, [](Plot& plot) {
  plot.Pave({{-5, -21.5f}, {5, -1}}, kDirt);
  plot.Pave({{-20, -1}, {51.5f, 4}}, kDirt);
  plot.Put(Barn(plot.era), {-4, 12}, kSouth);
  plot.Row(Silo(plot.era), {7, 10}, {8, 16.5f}, 2);
  plot.Put(House(0, plot.era), {38, 11}, kSouth);
  Mill(plot, {-38, 13});
  Fields(plot);

  // The pasture, with its gate to the east.
  for (float z : {-20.f, 4.f}) plot.Fence(RailFence(), {-50, z}, {-14, z});
  plot.Fence(RailFence(), {-50, -20}, {-50, 4});
  // Stops at -4 while the pasture goes on to 4. The dirt track enters through that opening.
  plot.Fence(RailFence(), {-14, -20}, {-14, -4});
  for (Vec2 at : {Vec2(-13, 8), Vec2(-15, 9.5f), Vec2(-17.5f, 8), Vec2(-45, -15), Vec2(14, 7), Vec2(-9, -8)}) {
    plot.Put(HayBale(), at, at.x * 20);
  }
  plot.Scatter({LeafyTree(), AutumnTree()}, {{-50, 7}, {50, 20}}, 9, 1.1f);
  plot.Scatter({GrassTuft(), GrassTuft(), Flowers(0)}, {{-50, -20}, {50, 20}}, 120);
});

/// Shallow enough to walk through.
void Pond(Plot& plot, Vec2 place, float radius) {
  constexpr int kSides = 16;
  plot.Disc(place, radius + 1.2f, Sand, 2);
  Mesh water{.positions = {kZero}, .colors = {Sea.WithAlpha(1)}, .slots = {{}}};
  for (uint32_t side = 0; side < kSides; ++side) {
    // An uneven shoreline, between 0.9 and 1 of the radius, so it stays inside the sand, which
    // reaches 1.2 further.
    water.positions.push_back(AngleAxis(side * 360.f / kSides, kUp) * kForward * (radius * plot.random.Range(0.9f, 1)));
    water.colors.push_back(Lerp(Cyan, Mint, 0.5f).WithAlpha(0.5f));
    // A fan around vertex 0, the centre, with the rim in 1 to 16. The remainder closes the circle:
    // side 15 gives 0, 16, 1.
    water.slots[0].insert(water.slots[0].end(), {0, side + 1, (side + 1) % kSides + 1});
  }
  // The mesh is filled by hand, so its bounds have to be worked out once the positions are in.
  water.RecalculateBounds();
  Object& pond = plot.root.AddChild("Pond", City::OnGround(kParkMiddle + place, Plot::CoatHeight(4)));
  pond.Add<MeshRenderer>(std::make_shared<Mesh>(water), WaterMaterial()).castShadows = false;
  for (float bearing : {20.f, 36.f, 150.f, 250.f, 262.f}) {
    plot.Plant(Boulder(), place + City::FromAbove(AngleAxis(bearing, kUp) * kForward * radius), 0.7f);
  }
}

void Roost(Plot& plot) {
  const Site& roost = Sites::kDragonRoost;
  const Vec2 middle = City::FromAbove(roost.position) - kParkMiddle;
  plot.Disc(middle, roost.radius, Lerp(Gold, Sand, 0.6f), 2);
  // Nine boulders, from 65 to 297 degrees off the roost's heading. The 128 degrees left open are
  // centred almost exactly on that heading.
  for (float turn = 65; turn < 310; turn += 29) {
    plot.Plant(Boulder(), middle + City::FromAbove(AngleAxis(roost.yaw + turn, kUp) * kForward * (roost.radius + 3.4f)),
               1.9f);
  }
}

const PlotFeature kPark("Park", kParkMiddle, [](Plot& plot) {
  plot.Pave({{-21.5f, -1.6f}, {21.5f, 1.6f}}, kDirt);
  plot.Pave({{-1.6f, -51.5f}, {1.6f, -1.6f}}, kDirt);
  plot.Pave({{-1.6f, 1.6f}, {1.6f, 31}}, kDirt);
  plot.Disc({0, 0}, 14, kDirt, 1);
  Pond(plot, {0, 0}, 9.5f);
  Roost(plot);
  plot.Disc(City::FromAbove(Sites::kRobot.position) - kParkMiddle, 7, Concrete, 2);
  for (float bearing : {45.f, 135.f, 225.f, 315.f}) {
    const auto around = [](float yaw) { return City::FromAbove(AngleAxis(yaw, kUp) * kForward * 13.2f); };
    plot.Put(Bench(), around(bearing), bearing + 180);
    // Lamps share the benches' ring at 13.2, just inside the dirt disc of 14, and stand 14 degrees
    // further round.
    PutStreetLamp(plot, around(bearing + 14), bearing + 180);
  }
  plot.Put(Swing(), {-14, 19}, 60);

  // Ends 1.5 short of where the paths leave the park to the east, west and south.
  constexpr Rect kLawns{{-20, -50}, {20, 50}};
  plot.Scatter({LeafyTree(), LeafyTree(), BlossomTree(), AutumnTree(), Poplar()}, kLawns, 26, 1.2f);
  plot.Scatter({Bush(), Flowers(0), Flowers(1), Flowers(2)}, kLawns, 60);
  plot.Scatter({GrassTuft()}, kLawns, 110);
});

}  // namespace
}  // namespace vandrel
