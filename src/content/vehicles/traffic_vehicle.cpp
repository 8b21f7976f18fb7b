#include "combat/object_has_health_bar.h"
#include "content/scenes/city/wreckable.h"
#include "content/vehicles/assembly.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/riding/v_vehicle_checker.h"
#include "player/riding/vehicle_tire.h"
#include "vehicles/deformation/v_vehicle_deformer.h"
#include "vehicles/vehicle_aids.h"
#include "vehicles/vehicle_changer.h"

namespace vandrel {

namespace {

/// How far from a vehicle it can be boarded. Traffic does not wait.
constexpr float kBoardingReach = 2.2f;

void AddSolids(Object& root, const VehicleDesign& design) {
  const Vec3 middle = kUp * (design.size.y / 2 - kOriginHeight);
  root.SetLayer(Layer::Vehicle);
  root.Add<BoxCollider>(design.size, middle);
  if (!design.wings.IsEmpty())
    root.Add<BoxCollider>(design.wings.Size(), design.wings.Center() + kDown * kOriginHeight);

  Object& reach = root.AddChild("Ride trigger", middle);
  reach.SetLayer(Layer::Volume);
  reach.SetTag(VVehicleChecker::kRideTriggerTag);
  reach.Add<BoxCollider>(design.size + 2 * kBoardingReach).SetTrigger(true);
}

Refs<Object> AddWheels(Object& frame, const VehicleDesign& design) {
  Object& wheels = frame.AddChild("Wheels");
  wheels.Add<VehicleTire>();
  Refs<Object> tyres;
  for (const Vec3& place : WheelPlaces(design.axles)) tyres.push_back(AddTyre(wheels, place, place.x, design));
  return tyres;
}

/// The copy wears the dents that the vehicle has, and hands them back with its own.
void KeepDents(VehicleChanger& changer, MeshRenderer& body) {
  changer.boarded.Add(body, [&body, unmarked = body.mesh](Object& copy) {
    VVehicleDeformer& deformer = *copy.Get<VVehicleDeformer>();
    if (body.mesh == unmarked) return;
    deformer.currentMesh->mesh = body.mesh;
    deformer.MeshChange(*deformer.currentMesh);
  });
  changer.left.Add(body, [&body](Object& copy) { copy.Get<VVehicleDeformer>()->MeshChange_GetOff(body); });
}

}  // namespace

void TrafficVehicle(Object& root, const VehicleDesign& design, int look) {
  // Only a flying car moves its wheels. Ahead of the changer, so that it learns them before the car tilts them: one
  // that is left standing puts them back down.
  const Ref<VehiclePostionSetter> wheelPoses = design.flies ? Ref(root.Add<VehiclePostionSetter>()) : nullptr;
  auto& changer = root.Add<VehicleChanger>();
  changer.cityVehicleType = design.type;
  changer.isFlyingCar = design.flies;
  changer.meshIndex = look % std::ssize(design.paints);
  AddSolids(root, design);

  VehicleParts parts{root, AddFrame(root), false};
  if (design.model) {
    auto& body = root.Add<MeshRenderer>(BodyMesh(design, changer.meshIndex), CityMaterial());

    body.shadowMesh = BodyMesh(design, 0);
    KeepDents(changer, body);
  }
  if (design.axles.wheelRadius > 0) {
    Refs<Object> wheels = AddWheels(parts.frame, design);
    if (wheelPoses) wheelPoses->Targets = std::move(wheels);
  }
  if (design.parts) design.parts(parts);
  if (design.breaks) root.Add<ObjectHasHealthBar>().Durability = Clamp(design.size.z * 0.4f, 0.9f, 3);
}

}  // namespace vandrel
