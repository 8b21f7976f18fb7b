/*
 * Sets up a scene for riding and puts vehicles into it. `AddVehicleManagers` includes the kit's
 * managers, so a scene calls one of the two functions and not both. Vehicles placed here are the
 * traffic kind; the manager holds the drivable templates.
 */
#include "content/vehicles/vehicles.h"

#include "content/vehicles/assembly.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/dashel/input_manager.h"
#include "vehicles/dashel/skidmarks_manager.h"
#include "vehicles/vehicle_manager.h"

namespace vandrel {

void AddKitManagers(Scene& scene) {
  Object& input = scene.Create("Vehicle input");
  // The kit's own touch controls stay unused: the game's touch controls steer the vehicles.
  Object& touch = input.AddChild("MobileTouchControls");
  touch.Add<Dashel::BKTouchControls>();
  input.Add<Dashel::InputManager>().MobileTouchControls = touch;

  Object& marks = scene.Create("Skid marks");
  const auto rubber = Material::Unlit(kWhite.WithAlpha(0.6f), Blend::Alpha);
  rubber->decal = true;
  // The mesh starts out empty, and with no limit on distance the marks are not dropped far from
  // this object.
  marks.Add<MeshRenderer>(std::make_shared<Mesh>(), rubber).drawDistance = kInfinity;
  marks.Add<Dashel::SkidmarksManager>().MarkWidth = 0.14f;
  auto& squeal = marks.Add<AudioSource>();
  squeal.clip = AudioClip::At("Audio/Vehicles/Skid");
  squeal.playOnAwake = squeal.loop = true;
  // Disabled from the start, so that `playOnAwake` does not sound the loop as the scene begins.
  squeal.SetEnabled(false);
}

void AddVehicleManagers(Scene& scene) {
  AddKitManagers(scene);
  auto& manager = scene.Create("VehicleManager").Add<VehicleManager>();
  // One entry for each type, in the order of the enum.
  for (const auto type : EnumValues<CityVehicleType>())
    manager.CityVehicleList.push_back(Template::Find(DrivablePath(type)));
  manager.WheelRayMask = kDrivableGround;
  using enum VehicleType;
  manager.VehicleCamZs = {{Car, 3.2f},   {Dragon, 7},   {Cow, 1.6f}, {Other, 7.5f}, {Raccoon, 1},
                          {Zebra, 1.6f}, {Horse, 1.6f}, {Train, 9},  {Robo, 5},     {Ship, 17}};
}

Object& PlaceVehicle(Scene& scene, CityVehicleType type, const Site& site, int look) {
  // Raised by `kOriginHeight`, because the solids are built that much lower than the root.
  Object& vehicle = scene.Create(std::string(EnumName(type)), site.position + kUp * kOriginHeight, site.Rotation());
  WakeTogether([&] { TrafficVehicle(vehicle, DesignOf(type), look); });
  return vehicle;
}

}  // namespace vandrel
