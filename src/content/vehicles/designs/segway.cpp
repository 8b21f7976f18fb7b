// A two-wheeled stand-up scooter with a saddle, which balances itself. Its wheels and its column move: the column
// leans with the stick and the wheels roll at their own speeds, so that it turns by running one faster.

#include "content/vehicles/assembly.h"
#include "content/actors/rig/seated.h"
#include "content/vehicles/designs/coachwork.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "player/riding/vehicle_tire.h"
#include "vehicles/vehicle_aids.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr float kWheelRadius = 0.27f, kTrack = 0.36f;
constexpr Vec3 kSaddle{0, 0.74f, -0.16f};
/// Where the column stands on the deck.
constexpr Vec3 kColumnFoot{0, 0.3f, 0.1f};

void Deck(Model& model, Color paint) {
  model.Box({0, 0.24f, 0}, {0.52f, 0.1f, 0.36f}, Charcoal, 0.02f);
  model.Box({0, 0.3f, 0}, {0.48f, 0.02f, 0.3f}, Grey);
  for (const float side : {-1.f, 1.f}) {
    model.Box({side * (kTrack - 0.02f), 0.27f, 0}, {0.1f, 0.16f, 0.24f}, paint, 0.02f);
    model.Box({side * kTrack, kWheelRadius * 2 + 0.03f, 0}, {0.16f, 0.04f, 0.46f}, paint, 0.01f);
  }
  model.Tube({0, 0.3f, kSaddle.z}, kSaddle + kDown * 0.05f, 0.03f, 0.03f, Silver, 5);
  model.Box(kSaddle + kDown * 0.03f, {0.26f, 0.07f, 0.3f}, Black, 0.03f);
}

Mesh ColumnMesh(Color paint) {
  const Vec3 grip = kSaddle + kSeatedGrip - kColumnFoot;
  Model model;
  model.Tube(kZero, {0, grip.y - 0.05f, grip.z}, 0.035f, 0.03f, paint, 5);
  model.Tube({-grip.x - 0.04f, grip.y, grip.z}, {grip.x + 0.04f, grip.y, grip.z}, 0.025f, 0.025f, Charcoal, 4);
  model.Box({0, grip.y + 0.03f, grip.z}, {0.12f, 0.05f, 0.08f}, Glow(Mint));
  return model.Build();
}

Mesh SegwayWheelMesh() {
  Model model;
  model.Tube({0, -0.07f, 0}, {0, 0.07f, 0}, kWheelRadius, kWheelRadius, Charcoal, 14);
  model.Tube({0, -0.075f, 0}, {0, 0.075f, 0}, kWheelRadius * 0.6f, kWheelRadius * 0.6f, Silver, 7);
  model.Box({0, 0, 0}, {kWheelRadius * 1.1f, 0.16f, 0.05f}, Grey);
  return model.Build();
}

/// `SegwayRide` sets the column's local angles to (-180, 90, 90) when upright, and turns it about its local y to
/// lean it; it turns each wheel about its local y. So the column hangs from a pivot whose y is the segway's left, and
/// each wheel's y is its axle.
void AddMovingParts(VehicleParts& parts) {
  constexpr Color paint = Coral;
  Object& pivot = parts.frame.AddChild("Column Pivot", kColumnFoot, Euler(0, 0, 90));
  Object& column = pivot.AddChild("Column", kZero, Euler(-180, 90, 90));
  column.AddChild("Look", kZero, Inverse(Euler(-180, 90, 90)) * Inverse(Euler(0, 0, 90)))
      .Add<MeshRenderer>(Shared<Mesh>("Vehicles/Segway/Column", [=] { return ColumnMesh(paint); }));
  Refs<Object> wheels;
  for (const float side : {-1.f, 1.f}) {
    Object& wheel = parts.frame.AddChild(side < 0 ? "Left Wheel" : "Right Wheel", {side * kTrack, kWheelRadius, 0},
                                         Euler(0, 0, -90));
    wheel.Add<MeshRenderer>(Shared<Mesh>("Vehicles/Segway/Wheel", SegwayWheelMesh));
    wheels.push_back(wheel);
  }
  if (!parts.driven) return;
  auto& ride = parts.root.Add<SegwayRide>();
  ride.tire_l = wheels[0];
  ride.tire_r = wheels[1];
  ride.segwayBody = column;
  // Lower than other vehicles': two wheels side by side are a narrow footing.
  parts.root.Add<CenterOfMass>().center = kUp * (0.05f - kOriginHeight);
}

const VehicleRecipe kSegway({.type = CityVehicleType::Other,
                             .size = {0.9f, 1.2f, 0.7f},
                             .paints = {Coral},
                             .model = Deck,
                             .parts = AddMovingParts,
                             .axles = {0.36f, 0.3f, -0.3f},
                             .seat = kSaddle,
                             .handling = {.topSpeed = 9, .turnRate = 150, .roll = 0, .mass = 120, .jump = 6},
                             .flies = false});

}  // namespace
}  // namespace vandrel
