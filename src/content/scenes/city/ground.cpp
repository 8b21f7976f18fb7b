/*
 * Builds the solid ground of the town: roads at height 0, with the blocks and the outer pavement
 * raised to kKerb. Patch and Tiles draw flat shapes into a Model, AddSurface turns the model into
 * a visible object, and AddFloor adds the collider. Drawing and collision are separate, so a
 * surface carries nothing until some floor lies under it. The navigation area and the fall-out
 * volume are set up here as well.
 */
#include "content/scenes/city/ground.h"

#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/layout.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "player/body/body_parts.h"

namespace vandrel {
namespace {

using namespace City;

/// Thick enough that nothing fast passes through.
constexpr float kFloorDepth = 12;
// Paint lies slightly above the tarmac so that the two don't flicker in the same plane.
constexpr float kPaint = 0.015f, kKerbStone = 0.35f, kSlab = 3.2f;
constexpr Color kPaving = Lerp(Palette::Concrete, Palette::Cream, 0.4f);
constexpr Color kTarmac = Lerp(Palette::Asphalt, Palette::Concrete, 0.16f);
constexpr Bounds kWalkable{{-180, -2, -190}, {180, 4, 220}};
constexpr Bounds kFallOut{{-3000, -230, -3000}, {3000, -30, 3000}};

Color LotColor(District district) {
  switch (district) {
    case District::Suburb:
    case District::FarmAndPark:
      return Palette::Grass;
    case District::PowerPlant:
    case District::Harbour:
      return Lerp(Palette::Concrete, Palette::Grey, 0.35f);
    default:
      return Lerp(Palette::Concrete, Palette::Sand, 0.45f);
  }
}

/// The four strips between `outer` and the same rectangle inset by `width`.
std::array<Rect, 4> Border(Rect outer, float width) {
  const Rect inner = Inset(outer, width);
  // The first two strips take the full width and the other two fit between them, so the corners
  // aren't covered twice.
  return {{{outer.min, {outer.max.x, inner.min.y}},
           {{outer.min.x, inner.max.y}, outer.max},
           {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
           {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

void AddKerb(Model& model, Rect outer) {
  for (const Rect& strip : Border(outer, kKerbStone)) {
    model.Box(OnGround(strip.Center(), kKerb / 2), OnGround(strip.Size(), kKerb), Palette::White * 0.92f);
  }
}

void AddPavement(Model& model, Rect outer, float width) {
  for (const Rect& strip : Border(outer, width)) Tiles(model, strip, kKerb, kSlab, kPaving, kPaving * 0.95f);
}

void AddBlock(Object& ground, const Block& block) {
  Model model;
  AddKerb(model, block.Kerb());
  // The slabs start behind the kerb stone and are 3.5 - 0.35 = 3.15 wide, which ends them where
  // the lot begins.
  AddPavement(model, Inset(block.Kerb(), kKerbStone), kPavementWidth - kKerbStone);
  const Color color = LotColor(block.district);
  Tiles(model, block.Lot(), kKerb, 5.4f, color, color * 0.97f).Mottle(0.015f);
  AddFloor(AddSurface(ground, "Block", model), block.Kerb(), kKerb);
}

void AddOuterPavement(Object& ground) {
  const Rect edge{Vec2(-kTownEdge), Vec2(kTownEdge)}, kerb = Inset(kRingRoad, -kRoadWidth / 2);
  const float width = kTownEdge - kerb.max.x;
  Model model;
  AddKerb(model, Inset(kerb, -kKerbStone));
  AddPavement(model, edge, width - kKerbStone);
  Object& surface = AddSurface(ground, "Outer Pavement", model);
  // One box over the whole edge would raise the roads to pavement height, so the strips get a box
  // each.
  for (const Rect& strip : Border(edge, width)) AddFloor(surface, strip, kKerb);
}

/// One road running along z, between the edges of its junctions.
Model RoadModel() {
  constexpr float kHalf = (kRoadSpacing - kRoadWidth) / 2, kSide = kRoadWidth / 2;
  Model model;
  Patch(model, {{-kSide, -kHalf}, {kSide, kHalf}}, 0, kTarmac);
  Patch(model, {{-0.09f, -18.5f}, {0.09f, -16}}, kPaint, Palette::Yellow).Repeat(8, {0, 0, 4.93f});
  Patch(model, {{kSide - 0.45f, -19.5f}, {kSide - 0.33f, 19.5f}}, kPaint, Palette::Silver).Mirror();
  model
      .Group([&] {
        Patch(model, {{-4.3f, kHalf - 3.4f}, {-3.6f, kHalf - 0.4f}}, kPaint, Palette::White).Repeat(7, {1.316f, 0, 0});
        // The stop line covers the side where x is above 0, the right-hand lane for traffic
        // leaving at this end. The half turn below puts the other line on the opposite side.
        Patch(model, {{0.2f, kHalf - 4.9f}, {kSide - 0.33f, kHalf - 4.5f}}, kPaint, Palette::White);
        model.Lathe({2.2f, 0, 9}, {{0.45f, kPaint}, {0, kPaint}}, Palette::Asphalt * 0.85f);
      })
      .Repeat(2, Compose(kZero, Euler(0, 180, 0)));
  return model;
}

void AddTramRails(Model& model) {
  constexpr float kGauge = 1.5f, kRail = 0.12f;
  for (float side : {-kGauge / 2, kGauge / 2}) {
    // Centres a rail 0.75 to either side of the lane's middle, so the two lie 1.65 and 3.15 inside
    // the route.
    for (const Rect& rail : Border(Inset(kTramRoute, kLaneOffset + side - kRail / 2), kRail)) {
      Patch(model, rail, kPaint * 1.5f, Palette::Silver * 0.85f);
    }
  }
}

void AddRoads(Object& ground) {
  Model junctions;
  for (float x : kRoadLines) {
    for (float z : kRoadLines) {
      // A crossing swallowed by a larger block, such as {90, 90} in the arena, is no road and gets
      // no tarmac.
      if (IsRoad({x, z})) Patch(junctions, Inset({{x, z}, {x, z}}, -kRoadWidth / 2), 0, kTarmac);
    }
  }
  AddTramRails(junctions);
  Object& roads = AddSurface(ground, "Roads", junctions);
  // One floor at height 0 carries all the roads and runs on under the blocks, whose own floors
  // rise above it. The road pieces below therefore need no colliders.
  AddFloor(roads, Inset(kRingRoad, -kRoadWidth / 2), 0);

  // Built once and shared by all the pieces. It is modelled along z around its middle, so a piece
  // is placed at its road's midpoint and turned to its direction.
  const auto mesh = std::make_shared<Mesh>(RoadModel().Build());
  for (const Road& road : Roads()) {
    Object& piece = roads.AddChild("Road", (road.from + road.to) / 2, LookRotation(road.to - road.from));
    piece.SetLayer(Layer::Ground);
    piece.Add<MeshRenderer>(mesh).castShadows = false;
  }
}

const CityFeature kGround("Ground", CityStage::Ground, [](Scene& scene, EraType) {
  Object& ground = scene.Create("Ground");
  AddRoads(ground);
  AddOuterPavement(ground);
  for (const Block& block : Blocks()) AddBlock(ground, block);
});

const CityFeature kNavigation("Navigation", CityStage::Managers, [](Scene& scene, EraType) {
  auto& mesh = scene.Create("Navigation").Add<NavMesh>();
  mesh.layers = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Ledge);
  mesh.area = kWalkable;
});

const CityFeature kFallOutVolume("Fall-out", CityStage::Managers, [](Scene& scene, EraType) {
  Object& volume = scene.Create("Fall-out", kFallOut.Center());
  volume.SetLayer(Layer::Volume);
  // A trigger lets bodies fall into the volume instead of landing on it.
  volume.Add<BoxCollider>(kFallOut.Size()).SetTrigger(true);
  volume.Add<DeadCollider>();
});

}  // namespace

Object& AddSurface(Object& parent, std::string name, const Model& model) {
  Object& surface = parent.AddChild(std::move(name));
  surface.SetLayer(Layer::Ground);
  surface.Add<MeshRenderer>(std::make_shared<Mesh>(model.Build())).castShadows = false;
  return surface;
}

void AddFloor(Object& surface, Rect area, float top) {
  // The box hangs down from `top`. Its centre is an offset from `surface`, so city coordinates
  // hold only while that object stands unturned at the origin.
  surface.Add<BoxCollider>(OnGround(area.Size(), kFloorDepth), OnGround(area.Center(), top - kFloorDepth / 2));
}

Piece Patch(Model& model, Rect area, float height, Color color) {
  return model.Polygon(Corners(area, height), kUp, color);
}

Piece Tiles(Model& model, Rect area, float height, float size, Color first, Color second) {
  // Slabs stretch to fill the area exactly: 43 at size 5.4 gives 8 of 5.375. The minimum of 1
  // prevents a division by zero where a strip is much narrower than a slab.
  const Vec2 count = glm::max(glm::round(area.Size() / size), 1.f), slab = area.Size() / count;
  return model.Group([&] {
    for (int x = 0; x < count.x; ++x) {
      for (int z = 0; z < count.y; ++z) {
        Patch(model, {area.min + slab * Vec2(x, z), area.min + slab * Vec2(x + 1, z + 1)}, height,
              (x + z) % 2 ? second : first);
      }
    }
  });
}

}  // namespace vandrel
