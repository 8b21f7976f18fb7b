#include "content/art/model.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/test/yard.h"
#include "content/vehicles/vehicles.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/vehicle_changer.h"
#include "world/era_manager.h"

namespace vandrel {

namespace {

constexpr float kRow = -60, kBay = 14, kFirstBay = -116;

/// Tarmac under the row of vehicles, a white line between each two bays, and a strip of sand under the mounts.
Mesh ParkingMesh(int bays, Rect paddock) {
  using namespace Palette;
  Model model;
  const float west = kFirstBay - kBay / 2, east = kFirstBay + kBay * (bays - 0.5f);
  Patch(model, {{west, kRow - 8}, {east, kRow + 8}}, 0.02f, Asphalt);
  for (int line = 0; line <= bays; ++line) {
    const float x = west + line * kBay;
    Patch(model, {{x - 0.1f, kRow - 6}, {x + 0.1f, kRow + 6}}, 0.03f, White);
  }
  Patch(model, {{west, kRow + 6.5f}, {east, kRow + 6.8f}}, 0.03f, Gold);
  Patch(model, paddock, 0.02f, Lerp(Sand, Grass, 0.3f));
  return model.Build();
}

/// One of everything that can be ridden, in a row just ahead of the player, with open ground beyond and a wall to
/// the east.
void CarPark(Scene& scene, EraType era) {
  scene.Create("EraManager").Add<EraManager>()._CurrentEra = era;
  // Behind the first few bays, facing +z as the tests' sticks expect, with the vehicles' backs in view.
  AddYard(scene, {kFirstBay + kBay * 1.5f, 0, kRow - 17});
  AddVehicleManagers(scene);
  AddBlock(scene, "Wall", {140, 0, -20}, {12, 6, 2});
  int bays = 0;
  for (const CityVehicleType type : EnumValues<CityVehicleType>()) {
    if (type != CityVehicleType::Other) PlaceVehicle(scene, type, {{kFirstBay + kBay * bays++, 0, kRow}});
  }
  // The motorbike's cut-scene belongs to the city.
  for (const auto& vehicle : FindAll<VehicleChanger>()) vehicle->isRidedOnce = true;
  float x = -40;
  for (const std::string& path : Template::Paths()) {
    if (path.starts_with("Prefabs/Mounts/")) Template::At(path).Instantiate({Vec3(x += 14, 0, 50)});
  }
  const Rect paddock{{-34, 44}, {x + 8, 56}};
  scene.Create("Parking")
      .Add<MeshRenderer>(Shared<Mesh>(fmt::format("Test/Parking {}", bays), [=] { return ParkingMesh(bays, paddock); }))
      .castShadows = false;
}

const SceneRecipe kCarPark("Test/Car Park", [](Scene& scene) { CarPark(scene, EraType::Normal); });
const SceneRecipe kFutureCarPark("Test/Future Car Park", [](Scene& scene) { CarPark(scene, EraType::Future); });

}  // namespace

}  // namespace vandrel
