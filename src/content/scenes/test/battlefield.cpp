#include "content/art/buildings/town_buildings.h"
#include "content/art/model.h"
#include "content/art/nature/plants.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/wreckable.h"
#include "content/scenes/test/yard.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

constexpr Vec3 kWallSize{14, 8, 2};
/// Where enemies can walk; what dresses the field stays outside it.
constexpr float kFieldReach = 60;

/// Brick, with a stone coping and piers at both ends.
Mesh WallMesh() {
  using namespace Palette;
  Model model;
  model.Box(kUp * kWallSize.y / 2, kWallSize, Brick, 0.04f);
  for (float y = 0.5f; y < kWallSize.y; y += 0.5f) {
    for (const float side : {-1.f, 1.f}) {
      model.Panel({0, y, side * (kWallSize.z / 2 + 0.005f)}, {kWallSize.x, 0.05f}, kForward * side, Concrete);
    }
  }
  model.Box(kUp * (kWallSize.y + 0.1f), {kWallSize.x + 0.3f, 0.2f, kWallSize.z + 0.3f}, Concrete, 0.04f);
  model.Box({kWallSize.x / 2, kWallSize.y / 2, 0}, {0.8f, kWallSize.y + 0.4f, kWallSize.z + 0.4f}, Maroon, 0.05f)
      .Mirror();
  return model.Build();
}

/// The edge of a village beyond the field: houses with their fences and gardens, facing it.
void AddVillage(Scene& scene) {
  Object& village = scene.Create("Village");
  for (int house = 0; house < 7; ++house) {
    const float x = -54 + house * 18.f;
    const float z = kFieldReach + 14;
    PlaceFixture(village, *House(house, EraType::Normal), {x, 0, z}, 180);
    for (const float side : {-1.f, 1.f}) {
      PlaceFixture(village, *PicketFence(), {x + side * 4.5f, 0, z - 8}, 0);
    }
    PlaceFixture(village, *(house % 2 ? BlossomTree() : LeafyTree()), {x + 8, 0, z - 4}, house * 40.f);
    if (house % 3 == 0) PlaceFixture(village, *PostBox(), {x - 2.5f, 0, z - 9}, 180);
  }
  for (float x = -60; x <= 60; x += 30) PlaceFixture(village, *StreetLamp(), {x, 0, kFieldReach + 2}, 180);
}

/// A yard that enemies can walk, with one wall to go around, and a village beyond it.
const SceneRecipe kBattlefield("Test/Battlefield", [](Scene& scene) {
  AddYard(scene);
  Object& wall = AddBlock(scene, "Wall", {0, 0, -10}, kWallSize);
  wall.Get<MeshRenderer>()->mesh = Shared<Mesh>("Test/Battlefield wall", WallMesh);
  wall.Get<MeshRenderer>()->tint = kWhite;
  AddVillage(scene);
  scene.Create("Navigation").Add<NavMesh>().area = {{-kFieldReach, -2, -kFieldReach}, {kFieldReach, 12, kFieldReach}};
});

}  // namespace
}  // namespace vandrel
