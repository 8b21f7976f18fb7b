/*
 * Assembles the copy of a vehicle that the player drives. `DrivableVehicle` lays down the frame
 * and the chassis first, since sound and flight read the root's `RigidBody`. It then adds the ride
 * hooks, the looks, the design's own parts and the driver, and ends with the effects that suit how
 * the vehicle moves. The helpers share no state but the objects and components they find on the
 * root and the frame.
 */
#include "content/actors/animals/deer.h"
#include "content/actors/rig/seated.h"
#include "content/art/effects/particle_kit.h"
#include "content/scenes/city/wreckable.h"
#include "content/vehicles/assembly.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/riding/v_vehicle.h"
#include "player/v_hit_collider.h"
#include "vehicles/car_audio.h"
#include "vehicles/dashel/solid_extensions.h"
#include "vehicles/deformation/v_vehicle_deformer.h"
#include "vehicles/v_vehicle_controller.h"
#include "vehicles/v_vehicle_fly.h"
#include "vehicles/vehicle_aids.h"
#include "world/followers.h"

namespace vandrel {

using namespace Palette;

namespace {

/// How far the ram reaches beyond the hull: more than the vehicle goes in a step, so that it strikes first.
constexpr Vec3 kRamMargin{0.4f, 0, 1};
/// Between the deer, when it gets off, and the vehicle.
constexpr float kElbowRoom = 0.9f;

// Makes one child for each paint, in the order of `design.paints`. `TrafficVehicle` counts its
// `meshIndex` through the same list, so the order of the children matters.
void AddLooks(Object& root, VVehicleController& controller, const VehicleDesign& design) {
  controller.meshTransform = root.AddChild("Looks");
  for (int look = 0; look < std::ssize(design.paints); ++look) {
    controller.meshTransform->AddChild("Look")
        .Add<MeshRenderer>(DentableMesh(design, look), CityMaterial())
        .shadowMesh = BodyMesh(design, look);
  }
  auto& dents = root.Add<VVehicleDeformer>();
  dents.UsePreCalulatedThreading = dents.UseRuntimeThreading = true;
  dents.minMaxCollisionVelocity = {5, 25};
  dents.minMaxDeformationRange = {0.25f, 1.25f};
  dents.deformationClampValue = 5;
}

/// An open hatch around the driver, with a wheel to hold.
Mesh HatchMesh() {
  Model model;
  model.Box({0, 0, 0.05f}, {0.74f, 0.07f, 0.74f}, Silver);
  model.Panel({0, 0.04f, 0.05f}, {0.62f, 0.62f}, kUp, Black);
  model.Tube({0, 0, 0.72f}, {0, 0.25f, 0.6f}, 0.035f, 0.035f, Charcoal);
  // Grouped so that the rim and its spoke tilt as one.
  model
      .Group([&] {
        model.Ring({0, 0.26f, 0.58f}, 0.24f, 0.035f, Black, 10);
        model.Box({0, 0.26f, 0.58f}, {0.46f, 0.03f, 0.07f}, Charcoal);
      })
      .Turn(Vec3(-40, 0, 0));
  return model.Build();
}

// The driver is first seated on the frame and then moved under `seatHolder`, if the design's parts
// have set one. The hatch stays on the frame, straight above the seat at the height of the roof.
Animator& AddDriver(const VehicleParts& parts, const VehicleDesign& design) {
  const Body driver = AddSeated(parts.frame, "Driver", UprightDeerLook(), design.seat);
  if (parts.seatHolder) driver.owner.SetParent(parts.seatHolder);
  if (design.roof > 0) {
    parts.frame.AddChild("Hatch", {design.seat.x, design.roof, design.seat.z})
        .Add<MeshRenderer>(Shared<Mesh>("Vehicles/Hatch", HatchMesh));
  }
  return *driver.animator;
}

// The ram is a trigger, so it notices what it meets without pushing it. The margin counts on both
// sides: a hull 2 wide and 4 long gets a ram 2.8 wide and 6 long, and no higher than itself. A
// hovering vehicle strikes with the future tackle, whatever `design.ram` says.
void AddRideHooks(Object& root, Object& frame, const VehicleDesign& design) {
  auto& hooks = root.Add<VVehicle>();
  hooks.vehicleType = design.kind;
  hooks.vHitBoxTransform = frame.AddChild("Hit box point", design.seat + kUp * 0.4f);
  Object& ram = frame.AddChild("Ram", kUp * design.size.y / 2);
  ram.SetLayer(Layer::Volume);
  ram.Add<BoxCollider>(design.size + kRamMargin * 2).SetTrigger(true);
  hooks.vHitColliderSpecial = ram.Add<VHitColliderSpecial>();
  hooks.vHitColliderSpecial->vAttackType = Hovers(design) ? VAttackType::Car_Tackle_Future : design.ram;
}

// A named engine is looked up under "Audio/", so "Vehicles/Diesel" plays "Audio/Vehicles/Diesel".
// Both branches leave their component in `sound` for the settings they share.
void AddEngineSound(Object& root, const VehicleDesign& design) {
  Ref<EngineAudio> sound;
  if (design.engine.empty()) {
    sound = root.Add<CarAudio2>();
    sound->hitClip = AudioClip::At("Audio/Vehicles/Crash");
    // Longer cars sound deeper: 1.25 at 2 metres, 1 at 5 and 0.75 at 8.
    sound->pitchMultiplier = Lerp(1.25f, 0.75f, InverseLerp(2, 8, design.size.z));
  } else {
    auto& own = root.Add<CarAudioBySpeed>();
    own.rig = root.Get<RigidBody>();
    own.fullVelocity = design.handling.topSpeed;
    own.engineSoundStyle = EngineAudio::EngineAudioOptions::Simple;
    own.highAccelClip = AudioClip::At("Audio/" + design.engine);
    sound = own;
  }
  // The revs rise all the way to the top speed.
  sound->lowPitchMax = 2.4f;
  // Tied to `lowPitchMax` so that the product of the two stays 1.
  sound->test = 1 / sound->lowPitchMax;
  sound->highPitchMultiplier = 0.65f;
}

void AddExhaustAndSparks(Object& root, Object& frame, const VehicleDesign& design) {
  Object& pipe = frame.AddChild("Exhaust", {design.size.x * 0.25f, 0.4f, -design.size.z / 2});
  root.Add<Dashel::SolidSmokesBehaviour>().Smokes = Fx::Continuous(Fx::Puffs(pipe, Silver, 0.3f, 0), 18);
  ParticleSystem& sparks = Fx::Sparks(root, Yellow, 1.2f, 18);
  // Sparks wait to be played, while the exhaust is continuous.
  sparks.playOnWake = false;
  root.Add<Dashel::SolidObstacleParticlesEmitter>().Sparkles = sparks;
}

void AddFlight(Object& root, const VehicleDesign& design) {
  const RigidBody& body = *root.Get<RigidBody>();
  const float angularDrag = design.type == CityVehicleType::Car_CargoTruck ? 1 : body.angularDrag;
  auto& flight = root.Add<VVehicleFly>();
  // Scaled by the body's drag, which eats speed in proportion to it. A change of drag therefore
  // leaves the balance between thrust and drag at the same speed.
  flight.ForwardForce = 1.2f * design.handling.topSpeed * body.drag;
  flight.liftPower = 9;
  // The last factor is a box's moment of inertia about its upright axis for each unit of mass, (x²
  // + z²) / 12: 1.67 for a hull 2 by 4. With the angular drag it makes the torque grow with the
  // hull, so that long vehicles still answer to their `turnRate`.
  flight.TurnForce = design.handling.turnRate * kDegToRad * angularDrag * SquaredLength(Flat(design.size)) / 12;
  flight.turnTiltForcePercent = 1.8f;
}

}  // namespace

void DrivableVehicle(Object& root, const VehicleDesign& design) {
  VehicleParts parts{root, AddFrame(root), true};
  Dashel::SolidController& car = AddChassis(root, parts.frame, design);
  AddRideHooks(root, parts.frame, design);
  root.Add<ChaseView>();

  auto& controller = root.Add<VVehicleController>();
  controller.ridePosition = parts.frame.AddChild("Seat", design.seat + kDown * 0.5f);
  // One stays aboard a ship.
  const float aside = design.kind == VehicleType::Ship ? 0 : design.seat.x + design.size.x / 2 + kElbowRoom;
  controller.GetOffPosition = root.AddChild("Get-off point", kRight * aside);

  // `TrafficVehicle` sets up its handing over of dents under this same test, and that code
  // dereferences the deformer which `AddLooks` adds. Keep the two conditions alike.
  if (design.model) AddLooks(root, controller, design);
  // Before the driver is added, because the parts may set `seatHolder`.
  if (design.parts) design.parts(parts);
  car.animator = AddDriver(parts, design);
  if (!design.walks) AddEngineSound(root, design);
  if (design.flies) AddFlight(root, design);
  if (Hovers(design)) {
    AddUnderglow(parts.frame, design);
    // With no wheels under it, it throws sparks wherever it scrapes along something.
    root.Add<FlyEffect>();
  } else if (!design.walks) {
    AddExhaustAndSparks(root, parts.frame, design);
  }
}

}  // namespace vandrel
