/*
 * Lays the harbour's decks over the sea and furnishes the ground around them with cargo, boats,
 * lamps and beach things. kDecks calls StoneDeck and WoodenPier, which draw a deck and make it
 * solid through AddFloor. The warehouses and the container yard count positions from the middle of
 * their own block, while the quayside and the beach are plotted at {0, 0} and so use city
 * coordinates.
 */
#include "content/art/buildings/works.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/plumes.h"
#include "content/scenes/city/street_lamps.h"

namespace vandrel {
namespace {

using namespace City;
using namespace Palette;

/// A stone deck with its top at `top`, standing on the sea bed.
void StoneDeck(Object& parent, const char* name, Rect area, float top = kKerb) {
  Model model;
  // The body is 0.15 narrower on each side than the cap, which overhangs it. It reaches from 0.2
  // to 2.8 below `top`; for a deck at kerb height the foot is at -2.65, under the sea bed at -1.7.
  model.Box(OnGround(area.Center(), top - 1.5f), OnGround(area.Size() - 0.3f, 2.6f), Grey);
  model.Box(OnGround(area.Center(), top - 0.2f), OnGround(area.Size(), 0.36f), Silver);
  const Color stone = Lerp(Concrete, Cream, 0.25f);
  Tiles(model, Inset(area, 0.45f), top + 0.005f, 4, stone, stone * 0.95f);
  AddFloor(AddSurface(parent, name, model), area, top);
}

void WoodenPier(Object& parent) {
  constexpr float kPlank = 0.8f, kBay = 6;
  Model model;
  const Vec2 size = kPier.Size();
  model.Box(OnGround(kPier.Center(), kKerb - 0.2f), OnGround(size, 0.3f), Brown);
  // The 40 of length takes 50 planks of 0.8. Drawing them at 93% of that width lets the brown box
  // beneath show as gaps.
  Patch(model, {kPier.min, {kPier.max.x, kPier.min.y + kPlank * 0.93f}}, kKerb, Tan)
      .Repeat(RoundToInt(size.y / kPlank), kForward * kPlank)
      .Mottle(0.06f);
  // Pairs of posts start at the seaward end: 40 / 6 rounds to 7, so the last pair stands 36 along,
  // 4 short of the quay.
  model.Tube(OnGround(kPier.min, kSeaBed), OnGround(kPier.min, kKerb + 0.6f), 0.22f, 0.22f, DarkBrown)
      .Repeat(2, kRight * size.x)
      .Repeat(RoundToInt(size.y / kBay), kForward * kBay);
  AddFloor(AddSurface(parent, "Pier", model), kPier, kKerb);
}

const CityFeature kDecks("Quay", CityStage::Ground, [](Scene& scene, EraType) {
  constexpr int kSteps = 5;
  Object& decks = scene.Create("Quay");
  StoneDeck(decks, "Quay", kQuay);
  StoneDeck(decks, "Breakwater", kBreakwater);
  WoodenPier(decks);
  // The way back up for whoever falls in.
  for (int step = 1; step <= kSteps; ++step) {
    const float z = kQuay.min.y - step;
    // Dividing by kSteps + 1 makes the drop from the last step to the sea bed equal to the others,
    // 1.85 / 6 or about 0.31.
    StoneDeck(decks, "Step", {{38, z}, {46, z + 1}}, Lerp(kKerb, kSeaBed, step / (kSteps + 1.f)));
  }
});

void ContainerStack(Plot& plot, Vec2 place, int height, float yaw = 0) {
  for (int level = 0; level < height; ++level)
    plot.Put(ShippingContainer(plot.random.Int(0, 4)), place, yaw, level * kContainerHeight);
}

void Cargo(Plot& plot, Vec2 place) {
  plot.Put(Crate(), place, 10);
  plot.Put(Crate(), place + Vec2(1.3f, 0.2f), -8);
  // Raised by 1.1 and placed between the first two, to lie on top of them.
  plot.Put(Crate(), place + Vec2(0.6f, 0.1f), 25, 1.1f);
  plot.Row(OilDrum(plot.random.Int(0, 2)), place + Vec2(2.8f, 0), place + Vec2(3.7f, 0.3f), 2);
}

const PlotFeature kWarehouses("Warehouses", {0, -120}, [](Plot& plot) {
  for (int i = 0; i < 2; ++i) plot.Put(Warehouse(i, plot.era), {i * 23 - 11.5f, -12}, kSouth);
  plot.Put(Warehouse(1, plot.era), {-11.5f, 12});
  for (int row = 0; row < 4; ++row) ContainerStack(plot, {15, 7 + row * 3.4f}, 1 + row % 2);
  for (Vec2 at : {Vec2(-18, 1), Vec2(4, 16), Vec2(10, -2)}) Cargo(plot, at);
});

const PlotFeature kContainerYard("Container Yard", {60, -120}, [](Plot& plot) {
  plot.Put(Warehouse(0, plot.era), {11.5f, 12});
  for (float x : {-17.f, -9.f, 9.f, 17.f}) {
    for (float z : {-17.f, -14.f, -8.f}) ContainerStack(plot, {x, z}, plot.random.Int(1, 4));
  }
  for (float x : {-18.f, -15.f, -9.f}) ContainerStack(plot, {x, 13}, plot.random.Int(1, 3), kEast);
  for (Vec2 at : {Vec2(-15, 3), Vec2(12, -1)}) Cargo(plot, at);
});

const PlotFeature kQuayside("Quayside", {0, 0}, [](Plot& plot) {
  constexpr float kEdge = kQuay.min.y + 1;
  // The two rows leave x 22 to 50 free for the pier (27 to 33) and the steps (38 to 46), and end
  // at 138, before the breakwater at 144.
  plot.Row(Bollard(), {-26, kEdge}, {22, kEdge}, 7);
  plot.Row(Bollard(), {50, kEdge}, {138, kEdge}, 12);
  for (float x : {-14.f, 18.f, 54.f, 86.f}) {
    PutStreetLamp(plot, {x, kEdge + 3}, kNorth);
    plot.Put(Bench(), {x + 2.5f, kEdge + 3}, kSouth);
  }
  plot.Put(Crane(17, Red), {106, -179}, 150);
  for (float x : {114.f, 122.f, 130.f}) ContainerStack(plot, {x, -172}, plot.random.Int(1, 3));
  Cargo(plot, {94, -170});
  plot.Put(Lighthouse(plot.era), {kBreakwater.Center().x, kBreakwater.min.y + 6});
  int boat = 0;
  for (Vec2 at : {Vec2(23, -200), Vec2(23, -212), Vec2(37, -208), Vec2(-5, -197)}) {
    // The water is -1 - -1.7 = 0.7 deep, which lifts a hull from the sea bed to the surface.
    plot.Put(SailingBoat(boat++), at, plot.random.Range(-20, 20), kSeaLevel - kSeaBed);
  }
});

const PlotFeature kBeach("Beach", {0, 0}, [](Plot& plot) {
  for (int i = 0; i < 7; ++i) plot.Put(Sunshade(i), {-140 + i * 14.f, -184.f + i % 2 * 5}, 160 + i * 9.f);
  AddFlames(plot.Put(Campfire(), {-62, -172}), kUp * 0.2f);
  for (float x = -164; x < -35; x += 12) plot.Plant(PalmTree(), {x, -163.5f - plot.random.Range(0, 2)}, 1.1f);
  plot.Scatter({Boulder(), PalmTree()}, {{-230, -215}, {-160, -165}}, 10, 1.3f);
});

}  // namespace
}  // namespace vandrel
