#include "content/scenes/test/yard.h"
#include "content/vehicles/vehicles.h"
#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "vehicles/vehicle_changer.h"
#include "world/era_manager.h"

namespace vandrel {

namespace {

/// One of everything that can be ridden, in a row behind the player, with open ground ahead and a wall to the east.
void CarPark(Scene& scene, EraType era) {
  scene.Create("EraManager").Add<EraManager>()._CurrentEra = era;
  AddYard(scene);
  AddVehicleManagers(scene);
  AddBlock(scene, "Wall", {140, 0, -20}, {12, 6, 2});
  float x = -130;
  for (const CityVehicleType type : EnumValues<CityVehicleType>()) {
    if (type != CityVehicleType::Other) PlaceVehicle(scene, type, {{x += 14, 0, -60}});
  }
  // The motorbike's cut-scene belongs to the city.
  for (const auto& vehicle : FindAll<VehicleChanger>()) vehicle->isRidedOnce = true;
  x = -40;
  for (const std::string& path : Template::Paths()) {
    if (path.starts_with("Prefabs/Mounts/")) Template::At(path).Instantiate({Vec3(x += 14, 0, 50)});
  }
}

const SceneRecipe kCarPark("Test/Car Park", [](Scene& scene) { CarPark(scene, EraType::Normal); });
const SceneRecipe kFutureCarPark("Test/Future Car Park", [](Scene& scene) { CarPark(scene, EraType::Future); });

}  // namespace

}  // namespace vandrel
