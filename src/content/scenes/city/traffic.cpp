#include "combat/enemies/enemy_controller.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sky_lanes.h"
#include "content/scenes/city/wreckable.h"
#include "content/scenes/city/zones/pressure_plate.h"
#include "content/vehicles/assembly.h"
#include "content/vehicles/vehicles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/car_path.h"
#include "vehicles/vehicle_changer.h"

namespace vandrel {

namespace {

using enum CityVehicleType;

/// A way round some blocks, and those who take it. They all keep its timetable, so none catches another up, and no two
/// routes share a lane.
struct Route {
  Rect around;
  float speed;
  std::vector<CityVehicleType> vehicles;
  /// It stops in the middle of each side.
  bool stops = false;
  bool anticlockwise = false;
  /// Above the road.
  float height = 0;
  /// Which of `vehicles` is a police car, if any.
  int police = -1;
};

std::vector<Route> StreetRoutes() {
  return {
      {City::kTramRoute, 9, {Tram, Car_Small, Tram, Car_Large}, true},
      {City::kBusRoute, 10, {Car_Bus, Car_Large, Car_Small, Car_Bus, Car_Van, Bike_Scooter}, true},
      {{{-30, -30}, {30, 30}}, 8, {Car_Small, Car_Large, Bike_Scooter}, false, true, 0, 1},
      {City::kRingRoad, 13, {Car_CargoTruck, Car_Large, Bike_Bike, Car_Truck, Car_CargoTruck, Car_Van}, false, true},
      {{{-90, 30}, {-30, 90}}, 9, {Car_Large, Bike_Bike}},
      {{{90, -30}, {150, 30}}, 9, {Car_Small, Car_Van}},
      {{{30, 30}, {150, 150}}, 11, {Car_Bus, Car_Small, Car_Truck}},
      {{{-150, -150}, {-30, -90}}, 8, {Car_Small, Car_Van}, true},
      {{{-150, -30}, {-90, 90}}, 9, {Car_Truck, Car_Small}},
      {{{90, -150}, {150, -30}}, 10, {Car_CargoTruck, Car_Truck}},
      {{{-30, -150}, {90, -90}}, 10, {Car_CargoTruck, Car_Van}},
  };
}

/// The future has lanes between the towers too.
std::vector<Route> SkyRoutes() {
  return {
      {{{-30, -30}, {30, 30}}, 15, {Car_Large, Car_Small, Car_Van}, false, false, 11},
      {{{-90, -30}, {30, 90}}, 18, {Car_Bus, Car_Small, Car_Large, Car_Small}, false, true, 17},
      {{{-30, -90}, {150, 30}}, 18, {Car_CargoTruck, Car_Large, Car_Truck, Car_Small}, false, false, 24},
  };
}

/// How far before and after a corner a turn reaches, and how long the ways into and out of a stop are.
constexpr float kTurnReach = 5, kBrakingRun = 9;
constexpr float kHoverHeight = 0.6f;

NodeScript& AddNode(CarPath& path, Vec3 position, float speed) {
  NodeScript& node = path.AddNode();
  node.object.SetPosition(position);
  node.Speed = speed;
  node.EntryDistance = node.ExitDistance = kTurnReach;
  return node;
}

/// Sends `vehicle` round `corners`, to the first of them first.
CarPath& AddRoute(Object& vehicle, Object& nodes, const std::vector<Vec3>& corners, float speed, bool stops) {
  auto& path = vehicle.Add<CarPath>();
  path.NodeParent = nodes.AddChild(vehicle.Name() + " route");
  for (size_t i = 0; i < corners.size(); ++i) {
    AddNode(path, corners[i], speed).CurvePoint = true;
    if (!stops) continue;
    const Vec3 next = corners[(i + 1) % corners.size()], stop = (corners[i] + next) / 2;
    AddNode(path, MoveTowards(stop, corners[i], kBrakingRun), speed);
    NodeScript& halt = AddNode(path, stop, speed);
    halt.StopPoint = halt.SmoothStopping = true;
    AddNode(path, MoveTowards(stop, next, kBrakingRun), speed);
  }
  path.FitNodes();
  return path;
}

/// What runs people over: only the front, so that a vehicle can be walked up to from the side, and thin, so that it
/// stops no bullets.
void AddBumper(Object& vehicle, const VehicleDesign& design) {
  vehicle.Add<BoxCollider>(Vec3(design.size.x * 0.8f, 0.06f, 1), kForward * design.size.z / 2).SetTrigger(true);
}

void AddHum(Object& vehicle, const VehicleDesign& design) {
  auto& hum = vehicle.Add<AudioSource>();
  const char* usual = Hovers(design)      ? "Vehicles/FutureDecelLow"
                      : design.size.z > 6 ? "Vehicles/Diesel"
                                          : "Vehicles/DecelLow";
  hum.clip = AudioClip::At("Audio/" + (design.engine.empty() ? usual : design.engine));
  hum.playOnAwake = hum.loop = true;
  hum.volume = 0.5f;
  hum.spatialBlend = 1;
  hum.minDistance = 4;
  hum.maxDistance = 25;
  vehicle.Get<VehicleChanger>()->boarded.Add(hum, [&hum](Object&) { hum.Destroy(); });
}

/// A blue saloon with a light bar, and a crew whom boarding it puts out of the chase. Its lights die with them.
void MakePoliceCar(Object& car, const VehicleDesign& design) {
  const auto lightBar = [](bool lit) {
    return Shared<Mesh>(lit ? "Vehicles/Light Bar" : "Vehicles/Light Bar Off", [lit] {
      using namespace Palette;
      Model model;
      model.Box({0, 0.04f, 0}, {1.1f, 0.08f, 0.3f}, Charcoal);
      model.Box({-0.3f, 0.15f, 0}, {0.46f, 0.16f, 0.26f}, lit ? Glow(Red) : Maroon);
      model.Box({0.3f, 0.15f, 0}, {0.46f, 0.16f, 0.26f}, lit ? Glow(Sky) : Navy);
      return model.Build();
    });
  };
  Object& bar = car.FindChild("Frame")->AddChild("Light Bar", {0, design.roof, -0.25f});
  auto& lights = bar.Add<MeshRenderer>(lightBar(true), CityMaterial());
  lights.castShadows = false;
  auto& crew = car.Add<EnemyController>();
  crew.Died.Add(lights, [&lights, off = lightBar(false)] { lights.mesh = off; });
}

/// Puts a vehicle `distance` along the lane, clear of the turns, and sends it on its way.
void Dispatch(Scene& scene, Object& nodes, const Route& route, std::vector<Vec3> lane, float distance,
              CityVehicleType type, int look, bool police) {
  for (float side; distance > (side = Distance(lane.back(), lane.front())); distance -= side) {
    std::ranges::rotate(lane, lane.begin() + 1);
  }
  const VehicleDesign& design = DesignOf(type);
  for (Vec3& corner : lane) corner.y = route.height + (Hovers(design) ? kHoverHeight : 0) + kOriginHeight;
  const Vec3 from = lane.back(), to = lane.front();
  const Vec3 start = MoveTowards(from, to, Clamp(distance, kTurnReach, Distance(from, to) - 2 * kTurnReach));

  Object& vehicle = PlaceVehicle(scene, type, {start + kDown * kOriginHeight, Yaw(to - from)}, police ? 1 : look);
  if (police) MakePoliceCar(vehicle, design);
  AddRoute(vehicle, nodes, lane, route.speed, route.stops);
  AddBumper(vehicle, design);
  AddHum(vehicle, design);
  if (Hovers(design)) AddUnderglow(*vehicle.FindChild("Frame"), design);
}

void AddTraffic(Scene& scene, Object& nodes, const std::vector<Route>& routes) {
  std::map<CityVehicleType, int> looks;
  for (const Route& route : routes) {
    std::vector<Vec3> junctions = City::Corners(route.around, 0);
    if (route.anticlockwise) std::ranges::reverse(junctions);
    const Vec2 size = route.around.Size();
    const float gap = 2 * (size.x + size.y) / route.vehicles.size();
    if (route.height > 0) AddSkyLaneHoops(scene, City::LaneLoop(junctions), route.height);
    for (int i = 0; i < std::ssize(route.vehicles); ++i) {
      const CityVehicleType type = route.vehicles[i];
      Dispatch(scene, nodes, route, City::LaneLoop(junctions), gap / 3 + i * gap, type, looks[type]++,
               i == route.police);
    }
  }
}

void AddCows(Scene& scene, Object& nodes) {
  constexpr float kAmble = 1.1f;
  const Vec2 middle = City::FromAbove(Sites::kPasture.position);
  std::vector<Vec3> round = City::Corners({middle - kTurnReach, middle + kTurnReach}, City::kKerb + kOriginHeight);
  for (const CityVehicleType type : {Cow_Milk, Cow_VR}) {
    const Vec3 start = (round.back() + round.front()) / 2 + kDown * kOriginHeight;
    Object& cow = PlaceVehicle(scene, type, {start, Yaw(round.front() - round.back())});
    AddRoute(cow, nodes, round, kAmble, false);
    // What presses the cow's plate among the robot's switches.
    AddSwitchKey(cow, SwitchKeyType::Cow, 0.6f, kUp * 0.5f);
    std::ranges::rotate(round, round.begin() + 2);
  }
}

const CityFeature kVehicleManagers("Vehicle managers", CityStage::Managers,
                                   [](Scene& scene, EraType) { AddVehicleManagers(scene); });

const CityFeature kVehicles("Vehicles", CityStage::Inhabitants, [](Scene& scene, EraType era) {
  Object& nodes = scene.Create("Routes");
  AddTraffic(scene, nodes, StreetRoutes());
  if (era == EraType::Future) AddTraffic(scene, nodes, SkyRoutes());
  AddCows(scene, nodes);
  PlaceVehicle(scene, Plane_Ground_Jet, Sites::kPlanes[0]);
  PlaceVehicle(scene, Plane_Propellor, Sites::kPlanes[1]);
  PlaceVehicle(scene, AKIRA, Sites::kMotorbike);
  PlaceVehicle(scene, Other, Sites::kSegway);
});

}  // namespace

}  // namespace vandrel
