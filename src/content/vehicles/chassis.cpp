/*
 * Builds the physical side of a vehicle: rigid body, hull collider, gravity, and four sprung
 * wheels under a SolidController. The design states what the vehicle should do, such as its top
 * speed or turn rate, and TuneSprings and TuneDrive work back from that to forces. Both rely on
 * the drag, gravity and sag constants that AddChassis and AddWheel also use, so changing one
 * constant shifts the tuning along with the body.
 */
#include "content/vehicles/assembly.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/body/gravity_controller.h"
#include "player/riding/vehicle_tire.h"
#include "vehicles/dashel/skidmarks_manager.h"
#include "vehicles/dashel/solid_wheel_behaviour.h"

namespace vandrel {

using namespace Dashel;

namespace {

/// Twice the real thing, so that a jump comes down as briskly as the deer's.
constexpr float kGravity = 22;
constexpr float kDrag = 0.9f, kAngularDrag = 7;
/// Under the hull, enough for a kerb.
constexpr float kClearance = 0.3f;
constexpr float kSpringLength = 0.36f, kSag = 0.17f, kDampingRatio = 0.55f;
/// Low enough that it rights itself from its side.
constexpr float kCentreOfMassHeight = 0.15f;
constexpr float kFullGas = 0.25f, kFullSteering = 1.f / 3;
// Must match the number of places that WheelPlaces returns, since the load and engine force are
// divided by it.
constexpr int kWheels = 4;

void TuneSprings(SolidController& car, const VehicleDesign& design) {
  const float load = design.handling.mass / kWheels;
  car.RadiusWheel = design.axles.wheelRadius;
  car.RestLength = kSpringLength;
  // Stiff enough that a quarter of the weight presses the spring in by exactly kSag. For 400 kg
  // the load is 100, the constant 100 * 22 / 0.17, about 12,940, and the damper about 1,250.
  car.SpringConstant = load * kGravity / kSag;
  car.DamperConstant = 2 * kDampingRatio * std::sqrt(car.SpringConstant * load);
}

void TuneDrive(SolidController& car, const VehicleDesign& design) {
  const Handling& handling = design.handling;
  car.FullThrottleVelocity = handling.topSpeed;
  // At top speed the drag takes away topSpeed * kDrag, which the four wheels must supply at the
  // quarter of the gas that the rider can give. For a top speed of 29 that is 26.1 / Time::kStep.
  car.EngineForce = handling.topSpeed * kDrag / (kWheels * kFullGas * Time::kStep);
  car.BackwardForceCurve = Curve::Linear({{0, 0}, {1, 0.85f}});
  car.ForwardForceHeight = kCentreOfMassHeight * 0.5f;
  car.JumpForce = handling.jump;
  car.MaxGripValue = 260;
  car.CarGrip = 40;

  // Each kilogram gets this much torque for each unit of `SteeringSpeed` or of `SpringTorqueForce`.
  const float torque = Time::kStep * car.CarSpeedFix * kFullSteering;
  // Per kilogram, for a solid box seen from above: 0.9 by 2.2 gives 5.65 / 12, about 0.47.
  const float yawInertia = SquaredLength(Flat(design.size)) / 12;
  // The same springs resisting a roll, per kilogram. The mass cancels out, and half a metre to the
  // side gives 22 / 0.17 * 0.25, about 32.
  const float rollStiffness = kGravity / kSag * design.axles.side * design.axles.side;
  // In a steady turn the torque only has to balance the angular drag, hence rate times drag times
  // inertia.
  car.SteeringSpeed = handling.turnRate * kDegToRad * kAngularDrag * yawInertia / torque;
  car.SpringTorqueForce = handling.roll * kDegToRad * rollStiffness / torque;
  car.TorqueCurve = Curve::Linear({{0, design.walks ? 1 : 0.25f}, {0.2f, 1}, {1, 0.8f}});
}

void AddWheel(SolidController& car, VehicleTire& tyres, Vec3 place, const VehicleDesign& design) {
  // The strut is above the wheel's place by the length of the loaded spring, 0.19, and the hub
  // hangs as far below it, so at rest the wheel is where the design wants it.
  Object& strut = tyres.object.AddChild("Strut", place + kUp * (kSpringLength - kSag));
  auto& wheel = strut.Add<SolidWheelBehaviour>();
  wheel.VehicleController = car;
  // A radius of zero means a spring without a visible wheel, so there is no tyre and there are no
  // skid marks.
  if (design.axles.wheelRadius == 0) return;

  wheel.WheelPosition = strut.AddChild("Hub", kDown * (kSpringLength - kSag));
  Object& tyre = AddTyre(*wheel.WheelPosition, kZero, place.x, design);
  tyres.Tires.push_back(tyre);
  wheel.WheelModel = tyre.Child(0);
  using enum SolidWheelBehaviour::RollingOrientationEnum;
  // AddTyre turned the tyres on the negative side around, so they have to roll the other way.
  wheel.RollingOrientation = place.x < 0 ? Normal : Inverse;
  wheel.WheelRotationSpeed = 1500;
  wheel.SteeringWheel = place.z > 0;
  // With a third of the steering, 84 degrees comes out as 28.
  wheel.MaximumWheelSteeringAngle = 28 / kFullSteering;

  auto& marks = strut.Add<SolidWheelSkidmarks>();
  marks.MinimalSkidMarksSlideSpeed = 3.2f;
  marks.MaxSkidIntensity = 7;
}

}  // namespace

SolidController& AddChassis(Object& root, Object& frame, const VehicleDesign& design) {
  root.SetLayer(Layer::Vehicle);
  auto& body = root.Add<RigidBody>();
  body.SetMass(design.handling.mass);
  body.drag = kDrag;
  body.angularDrag = kAngularDrag;
  body.SetCenterOfMass(kUp * (kCentreOfMassHeight - kOriginHeight));
  // The clearance is taken off the bottom only. A height of 1.2 leaves a hull of 0.9, centred 0.25
  // above the origin.
  const Vec3 hull = design.size + kDown * kClearance;
  root.Add<BoxCollider>(hull, kUp * (kClearance + hull.y / 2 - kOriginHeight))
      .SetSurface({.friction = 0.02f, .bounce = 0.2f});
  root.Add<GravityController>().localGravity = kDown * kGravity;

  auto& car = root.Add<SolidController>();
  car.CenterOfMass = kZero;
  car.GroundMask = kDrivableGround;
  TuneSprings(car, design);
  TuneDrive(car, design);

  Object& wheels = frame.AddChild("Wheels");
  auto& tyres = wheels.Add<VehicleTire>();
  for (const Vec3& place : WheelPlaces(design.axles)) AddWheel(car, tyres, place, design);
  if (tyres.Tires.empty()) tyres.Destroy();
  return car;
}

}  // namespace vandrel
