// The kit's own vehicles, for races and the showroom.

#include "content/art/effects/particle_kit.h"
#include "content/vehicles/assembly.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/dashel/car_behaviour.h"
#include "vehicles/dashel/race/vehicle_ai.h"

namespace vandrel {

using namespace Dashel;
using namespace Palette;

namespace {

// Given to every racer here, whatever its controller.
constexpr float kBoost = 400;

// The end is as wide as the start, so a mark does not taper. It only fades, from half-black to
// clear.
const TemplateRecipe kSkidTrail("Particles/Skidmarks", [](Object& trail) {
  auto& marks = trail.Add<TrailRenderer>();
  marks.flat = true;
  marks.time = 3;
  marks.endWidth = marks.startWidth;
  marks.color = {{0, kBlack.WithAlpha(0.5f)}, {1, kClear}};
});

// The shell hangs on the root and not on the frame, just as `TrafficVehicle` puts its `BodyMesh`
// on the root. `look` counts the design's paints from 0.
Object& AddShell(Object& root, const VehicleDesign& design, int look) {
  Object& shell = root.AddChild("Body");
  shell.Add<MeshRenderer>(BodyMesh(design, look));
  return shell;
}

// Takes the base class, so that sprung and sliding racers get the same layer, driver, ground mask
// and boost.
void MakeRacer(BaseController& controller) {
  controller.object.SetLayer(Layer::Actors);
  controller.object.Add<VehicleAI>();
  controller.GroundMask = kDrivableGround;
  controller.BoostForce = kBoost;
}

// A single box without springs. Its friction is 0, so that the ground does not hold it back, and
// with x and z frozen it can turn only about its upright axis. The box is lowered by
// `kOriginHeight` because the root sits that far above the ground.
template <class Controller>
void AddSlidingBody(Object& root, const VehicleDesign& design) {
  auto& body = root.Add<RigidBody>();
  body.SetMass(design.handling.mass);
  body.drag = 0.8f;
  body.FreezeRotation({.x = true, .z = true});
  root.Add<BoxCollider>(design.size, kUp * (design.size.y / 2 - kOriginHeight)).SetSurface({.friction = 0});
  MakeRacer(root.Add<Controller>());
}

ParticleSystem& AddPuffs(Object& parent, Vec3 position, Color color, float size) {
  return Fx::Continuous(Fx::Puffs(parent.AddChild("Puffs", position), color, size, 0), 20);
}

// Starts from the chassis of the small car and then scales it down, so the divisions have to
// follow `AddChassis`, which hands over the controller.
const TemplateRecipe kSprung("vehicles/Sprung", [](Object& root) {
  const VehicleDesign& design = DesignOf(CityVehicleType::Car_Small);
  SolidController& car = AddChassis(root, AddFrame(root), design);
  // Racers get all of the stick.
  car.EngineForce /= 4;
  car.SteeringSpeed /= 3;
  car.SpringTorqueForce /= 3;
  // Backward force falls evenly from nothing at 0 to half at 1 along the curve: 0.25 at 0.5.
  car.BackwardForceCurve = Curve::Linear({{0, 0}, {1, 0.5f}});
  MakeRacer(car);
  AddShell(root, design, 0);
});

// The look is set up by hand here: `CarBehaviour` is given the body, four wheels, two smokes, two
// sprays of rocks and two sounds.
const TemplateRecipe kSlider("vehicles/Slider", [](Object& root) {
  const VehicleDesign& design = DesignOf(CityVehicleType::Car_Large);
  AddSlidingBody<CarController>(root, design);
  auto& look = root.Add<CarBehaviour>();
  look.CarBody = AddShell(root, design, 1);
  Object& frame = AddFrame(root);
  Refs<Object> wheels;
  for (const Vec3& place : WheelPlaces(design.axles)) {
    wheels.push_back(frame.AddChild("Hub", place));
    // The hub already stands at `place`, so the tyre sits at its origin. `place.x` still tells
    // which side it is on.
    AddTyre(*wheels.back(), kZero, place.x, design);
  }
  // Relies on `WheelPlaces` giving at least four places, in the order front left, front right,
  // back left, back right.
  std::tie(look.FrontLeftWheel, look.FrontRightWheel, look.BackLeftWheel, look.BackRightWheel) =
      std::tuple(wheels[0], wheels[1], wheels[2], wheels[3]);
  // Both are at the rear axle; the left one is the right one with x negated.
  const Vec3 right{design.axles.side, 0.18f, design.axles.rear}, left = right * Vec3(-1, 1, 1);
  look.SmokeLeft = AddPuffs(frame, left, Silver, 0.2f);
  look.SmokeRight = AddPuffs(frame, right, Silver, 0.2f);
  look.RocksLeft = AddPuffs(frame, left, Brown, 0.15f);
  look.RocksRight = AddPuffs(frame, right, Brown, 0.15f);
  look.EngineSound = AudioClip::At("Audio/Vehicles/AccelLow");
  look.CrashSound = AudioClip::At("Audio/Vehicles/Bump");
});

// Puffs and reactors are children of the shell, which is also `look.Mesh`, so they follow it when
// it moves.
const TemplateRecipe kHover("vehicles/Hover", [](Object& root) {
  const VehicleDesign& design = DesignOf(CityVehicleType::Car_Van);
  AddSlidingBody<AirCarController>(root, design);
  auto& look = root.Add<AirCarBehaviour>();
  Object& shell = AddShell(root, design, 1);
  look.Mesh = shell;
  look.WindEmissionsFullRate = 40;
  look.ReactorFullScale = 0.25f;
  const float back = -design.size.z / 2;
  look.WindLeft = AddPuffs(shell, {-1, 1, 0}, White, 0.1f);
  look.WindRight = AddPuffs(shell, {1, 1, 0}, White, 0.1f);
  look.RearParticlesLeft = AddPuffs(shell, {-0.6f, 0, back}, Cyan, 0.2f);
  look.RearParticlesRight = AddPuffs(shell, {0.6f, 0, back}, Cyan, 0.2f);
  look.Tail = AddPuffs(shell, {0, 0.4f, back}, White, 0.3f);
  float x = -0.75f;
  // The order runs from left to right, for `x` steps through -0.75, -0.25, 0.25 and 0.75. Swapping
  // two entries would swap their places.
  for (Ref<Object>* reactor : {&look.ReactorLeft, &look.Reactor2Left, &look.Reactor2Right, &look.ReactorRight}) {
    *reactor = shell.AddChild("Reactor", {x, 0, back});
    (*reactor)->Add<MeshRenderer>(Shared<Mesh>("Vehicles/Reactor", [] {
      Model flame;
      flame.Tube(kZero, kBack * 4, 0.8f, 0, Glow(Cyan));
      return flame.Build();
    }));
    x += 0.5f;
  }
});

}  // namespace

}  // namespace vandrel
