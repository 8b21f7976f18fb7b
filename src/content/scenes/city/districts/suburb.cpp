/*
 * Fills four blocks in the south-west of the town: two of houses, one of houses with a bakery, and
 * a building site. Homes spreads the houses over two rows of up to three and has Home lay out each
 * with its front garden; BackGardens then plants the ground between the rows. Positions count from
 * the middle of a block, whose lot reaches 21.5 each way.
 */
#include "content/art/buildings/town_buildings.h"
#include "content/art/buildings/works.h"
#include "content/art/nature/plants.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/plot.h"
#include "content/scenes/city/wreckable.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/scene_props.h"

namespace vandrel {
namespace {

using namespace Palette;

// Three gardens of 14.3 fill a lot 43 wide; fences on kLotEdge stand 0.3 inside its border.
constexpr float kGardenWidth = 14.3f, kLotEdge = 21.2f;

/// A house with its front garden, on the north (1) or south (-1) side of a block.
void Home(Plot& plot, float x, float side, int variant) {
  plot.Put(House(variant, plot.era), {x, side * 12}, side > 0 ? kNorth : kSouth);
  // The path runs from 15.3 to 21.5 out, right up to the pavement. Its half width of 1.1 fits
  // between the fences, which start 1.6 from the middle.
  const Vec2 middle{x, side * 18.4f}, half{1.1f, 3.1f};
  plot.PaveInSlabs({middle - half, middle + half}, 1.1f, Cream, Sand);
  for (float hand : {-1.f, 1.f}) {
    plot.Fence(variant % 2 ? Hedge() : PicketFence(), {x + hand * 1.6f, side * kLotEdge},
               {x + hand * 5.6f, side * kLotEdge});
    plot.Plant(Flowers(variant), {x + hand * 2.4f, side * 19});
    plot.Plant(hand > 0 ? Bush() : Flowers(variant + 1), {x + hand * 4.8f, side * 18.6f});
  }
}

void BackGardens(Plot& plot) {
  plot.Put(Swing(), {0, 1});
  for (float x : {-kLotEdge, kLotEdge}) {
    plot.Fence(Hedge(), {x, 3}, {x, 15});
    plot.Fence(Hedge(), {x, -3}, {x, -15});
  }
  plot.Scatter({LeafyTree(), AutumnTree(), BlossomTree()}, {{-19, -5}, {19, 5}}, 5, 1.15f);
  plot.Scatter({GrassTuft(), GrassTuft(), Flowers(2)}, {{-20, -20}, {20, 20}}, 50);
}

void Homes(Plot& plot, int firstVariant, int count = 6) {
  // The first three homes go on the south side, the rest on the north. i / 3 shifts the north row
  // by one more: from 0 the rows are 0, 1, 2 and 4, 5, 6, so homes back to back have the same kind
  // of fence.
  for (int i = 0; i < count; ++i) Home(plot, (i % 3 - 1) * kGardenWidth, i < 3 ? -1 : 1, firstVariant + i + i / 3);
}

void HousingBlock(Plot& plot, int firstVariant) {
  Homes(plot, firstVariant);
  BackGardens(plot);
}

const PlotFeature kWestHomes("West Homes", {-120, -60}, [](Plot& plot) { HousingBlock(plot, 0); });
const PlotFeature kBeachHomes("Beach Homes", {-120, -120}, [](Plot& plot) { HousingBlock(plot, 4); });

const PlotFeature kBakeryCorner("Bakery Corner", {-60, -60}, [](Plot& plot) {
  // Five homes leave the north-east place empty for the bakery.
  Homes(plot, 2, 5);
  plot.Put(Bakery(plot.era), {14, 10});
  plot.PaveInSlabs({{8, 14.5f}, {21.5f, 21.5f}}, 1.4f, Cream, Tan);
  BackGardens(plot);
});

const PlotFeature kBuildingSite("Building Site", {-60, -120}, [](Plot& plot) {
  plot.PaveInSlabs({{-21.5f, -21.5f}, {21.5f, 21.5f}}, 4.3f, Lerp(Tan, Sand, 0.3f), Lerp(Tan, Sand, 0.42f));
  plot.Pave({{-18, 1}, {1, 16}}, Concrete, 2);
  plot.Put(BuildingFrame(), {-8.5f, 8.5f});
  plot.Put(Crane(24, Gold), {11, 10}, 255);
  // A gap in the middle of each side lets the traffic in.
  for (Vec3 corner : City::Corners({Vec2(-kLotEdge), Vec2(kLotEdge)})) {
    // Every corner sends out two arms that stop at 21.2 * 0.2 = 4.24 from the middle of a side,
    // which makes the gap about 8.5 wide.
    plot.Fence(SiteFence(), {corner.x, corner.z}, {corner.x * 0.2f, corner.z});
    plot.Fence(SiteFence(), {corner.x, corner.z}, {corner.x, corner.z * 0.2f});
  }
  plot.Row(PipeStack(), {14, -16}, {18, -15}, 2);
  plot.Put(ShippingContainer(3), {17.5f, 12}, kEast);
  plot.Row(TrafficCone(), {-3, 19}, {3, 19.5f}, 4);
  plot.Row(RoadBarrier(), {-19, -2.6f}, {-19, 2.6f}, 2, kEast);
  for (int i = 0; i < 4; ++i) {
    plot.Put(OilDrum(i / 2), {-12 + i * 0.9f, -5.5f - i % 2 * 0.7f});
    plot.Put(Crate(), {12 + i * 1.5f, -4.f + i % 2}, i * 25.f);
  }
  for (Vec2 at : {Vec2(-10, -18), Vec2(-12, -17), Vec2(5, 2)}) plot.Plant(Boulder(), at);
  // The wheel is a child of its own so that it can turn while the digger stands still.
  Object& wheel = plot.Put(BucketWheelDigger(), {-18, -7}, 150).AddChild("Bucket Wheel", kBucketWheelHub);
  wheel.Add<MeshRenderer>(Shared<Mesh>("City/Bucket Wheel", BucketWheel), CityMaterial());
  wheel.Add<BucketWheelRotation>();
});

}  // namespace
}  // namespace vandrel
