/*
 * Describes three two-wheelers: a motorbike, a scooter and a carrot with a rocket. Each has a
 * function that models it in a given paint and a recipe that joins this model to its extra parts,
 * seat and handling figures. The seat constants tie these together, because the handlebars, the
 * rider in traffic and the recipe all use the same one. The models are drawn with the ground at y
 * = 0 and +z as the front.
 */
#include "content/actors/person.h"
#include "content/actors/rig/seated.h"
#include "content/vehicles/designs/coachwork.h"
#include "engine/animation/animator.h"
#include "vehicles/car_audio.h"
#include "vehicles/vehicle_changer.h"

namespace vandrel {

using namespace Palette;

namespace {

/// A bike has springs on both sides too, or it would fall over.
constexpr float kOutrigger = 0.5f;
// Each lies 0.01 to 0.03 below the top of the modelled saddle, so that a rider sinks in slightly.
// Move the saddle box along with it.
constexpr Vec3 kBikeSeat{0, 0.86f, -0.25f}, kScooterSeat{0, 0.8f, -0.25f}, kRocketSeat{0, 0.84f, -0.2f};

/// Handlebars within reach of `seat`, on a fork down to the front hub.
void AddSteering(Model& model, Vec3 seat, Vec3 hub, Color fork) {
  // The grips follow from the seated pose, so a new seat moves the handlebars too. Only the right
  // half is drawn, and Mirror adds the left.
  const Vec3 grip = seat + kSeatedGrip, stem{0, grip.y - 0.05f, grip.z + 0.1f};
  model.Tube(stem, grip + kRight * 0.1f, 0.03f, 0.035f, Charcoal, 4).Mirror();
  model.Tube(hub + kRight * 0.11f, stem + kRight * 0.07f, 0.035f, 0.035f, fork, 4).Mirror();
}

/// In traffic, somebody rides it until the deer takes it.
auto WithOwner(int person, Vec3 seat) {
  // The person and seat are copied into the returned function, since it runs later, when a vehicle
  // is built.
  return [=](VehicleParts& parts) {
    // The copy that the player drives gets no owner.
    if (parts.driven) return;
    const Body owner = AddSeated(parts.frame, "Owner", PersonLook(person), seat);
    owner.animator->detailDistance = 20;
    // Boarding removes the owner, which frees the seat for the deer. The root must already have
    // its VehicleChanger at this point, as the result is used unchecked.
    parts.root.Get<VehicleChanger>()->boarded.Add(owner.owner, [&figure = owner.owner](Object&) { figure.Destroy(); });
  };
}

void Motorbike(Model& model, Color paint) {
  // Hubs are as high as their wheel's radius, so both wheels touch the ground. They are part of
  // the body mesh and cannot roll by themselves.
  for (const float z : {0.78f, -0.72f}) AddFixedWheel(model, {0, 0.36f, z}, 0.36f, 0.17f);
  AddSteering(model, kBikeSeat, {0, 0.36f, 0.78f}, Silver);
  model.Ball({0, 0.88f, 0.18f}, {0.2f, 0.16f, 0.32f}, paint, 6);
  model.Box({0, 0.82f, -0.38f}, {0.3f, 0.1f, 0.7f}, DarkBrown);
  // The points are z and y, from the tail forward, and 0.26 is the width across.
  model.Profile(kZero, {{-1.08f, 0.66f}, {-0.85f, 0.82f}, {0, 0.78f}, {-0.1f, 0.62f}, {-0.75f, 0.74f}}, 0.26f, paint);
  model.Box({0, 0.5f, 0.04f}, {0.34f, 0.4f, 0.52f}, Grey);
  model.Tube({0.2f, 0.34f, 0.1f}, {0.22f, 0.46f, -1}, 0.04f, 0.07f, Silver, 5).Mirror();
  model.Tube({0, 1.02f, 0.5f}, {0, 1.02f, 0.68f}, 0.08f, 0.13f, GlowAtNight(Butter));
}

// The size gives the hull and yaw inertia, the axles place the springs, and the mass of 400 puts
// 100 on each. The springs stand half a metre out to the sides, well away from the modelled wheels
// in the middle.
const VehicleRecipe kBike({.type = CityVehicleType::Bike_Bike,
                           .size = {0.9f, 1.2f, 2.2f},
                           .paints = {Purple, Orange},
                           .model = Motorbike,
                           .parts = WithOwner(3, kBikeSeat),
                           .axles = {kOutrigger, 0.75f, -0.75f},
                           .seat = kBikeSeat,
                           .handling = {.topSpeed = 29, .turnRate = 135, .roll = -17, .mass = 400},
                           .flies = true});

void Scooter(Model& model, Color paint) {
  for (const float z : {0.66f, -0.58f}) AddFixedWheel(model, {0, 0.25f, z}, 0.25f, 0.15f, Cream);
  AddSteering(model, kScooterSeat, {0, 0.25f, 0.66f}, paint);
  model.Ball({0, 0.52f, -0.48f}, {0.27f, 0.26f, 0.48f}, paint, 6);
  model.Box({0, 0.77f, -0.35f}, {0.32f, 0.1f, 0.62f}, Cream);
  // In z and y, a footboard 0.08 thick runs from -0.2 to 0.34, and the leg shield then rises to
  // 0.98.
  model.Profile(kZero, {{-0.2f, 0.22f}, {-0.2f, 0.3f}, {0.34f, 0.3f}, {0.44f, 0.98f}, {0.52f, 0.98f}, {0.46f, 0.22f}},
                0.5f, paint);
  model.Ball({0, 0.46f, 0.68f}, {0.14f, 0.13f, 0.28f}, paint, 6);
  model.Tube({0, 1.1f, 0.4f}, {0, 1.1f, 0.56f}, 0.08f, 0.11f, GlowAtNight(Butter));
  model.Box({0, 1, -0.85f}, {0.46f, 0.38f, 0.4f}, White);
}

// Lighter and slower than the motorbike but quicker to turn; its shorter hull also lowers the yaw
// inertia that the steering is computed from.
const VehicleRecipe kScooter({.type = CityVehicleType::Bike_Scooter,
                              .size = {0.9f, 1.2f, 2},
                              .paints = {Mint, Coral},
                              .model = Scooter,
                              .parts = WithOwner(6, kScooterSeat),
                              .axles = {kOutrigger, 0.65f, -0.65f},
                              .seat = kScooterSeat,
                              .handling = {.topSpeed = 19, .turnRate = 155, .roll = -14, .mass = 300},
                              .flies = true});

/// A carrot with a rocket in it.
void CarrotBike(Model& model, Color paint) {
  AddFixedWheel(model, {0, 0.36f, 0.95f}, 0.36f, 0.24f, Glow(Lime));
  // The rear wheel is larger, so its hub is higher, at 0.44, to keep it on the ground.
  AddFixedWheel(model, {0, 0.44f, -0.75f}, 0.44f, 0.62f, Glow(Lime));
  AddSteering(model, kRocketSeat, {0, 0.36f, 0.95f}, Gold);
  // Rings run from the blunt rear end to the tip, where a radius of 0.02 all but closes the shape.
  model
      .Loft({{{0, 0.7f, -0.95f}, Vec2(0.16f)},
             {{0, 0.68f, -0.75f}, Vec2(0.26f)},
             {{0, 0.62f, -0.2f}, Vec2(0.23f)},
             {{0, 0.68f, 0.3f}, Vec2(0.23f)},
             {{0, 0.78f, 0.8f}, Vec2(0.18f)},
             {{0, 0.84f, 1.25f}, Vec2(0.11f)},
             {{0, 0.86f, 1.65f}, Vec2(0.02f)}},
            paint)
      .PaintBands(paint * 0.9f);
  model.Box({0, 0.83f, -0.25f}, {0.3f, 0.08f, 0.5f}, DarkBrown);
  // Three leaves spread from one stalk. Each is widest at 0.65 of its length, where it is three
  // times as wide as it is thick.
  for (const Vec3& tip : {Vec3(0, 1.5f, -1.45f), Vec3(0.42f, 1.2f, -1.55f), Vec3(-0.42f, 1.2f, -1.55f)}) {
    const Vec3 stalk{0, 0.8f, -0.88f};
    model.Loft({{stalk, Vec2(0.04f)}, {Lerp(stalk, tip, 0.65f), {0.15f, 0.05f}}, {tip, Vec2(0.02f)}}, Green, 4);
  }
  model.Tube({0.4f, 0.5f, -0.3f}, {0.42f, 0.56f, -1.2f}, 0.07f, 0.13f, Silver).Mirror();
  // The flame begins where the pipe ends, narrower than its mouth, and tapers to a point. It
  // belongs to the mesh, so it shows even when the bike stands still.
  model.Tube({0.42f, 0.56f, -1.2f}, {0.42f, 0.57f, -1.4f}, 0.09f, 0, Glow(Cyan)).Mirror();
  model.Tube({0, 1.08f, 0.5f}, {0, 1.08f, 0.72f}, 0.07f, 0.12f, Glow(Butter));
}

// There is a single paint, so 0 is the only valid look. The tag is set without asking whether the
// vehicle is driven, so the parked and the driven copy both get it, and neither has an owner
// aboard.
const VehicleRecipe kCarrot({.type = CityVehicleType::AKIRA,
                             .size = {0.95f, 1.2f, 2.8f},
                             .paints = {Orange},
                             .model = CarrotBike,
                             .parts = [](VehicleParts& parts) { parts.root.SetTag(CarAudio2::kTimelessTag); },
                             .axles = {kOutrigger, 0.9f, -0.9f},
                             .seat = kRocketSeat,
                             .handling = {.topSpeed = 38, .turnRate = 130, .roll = -18, .mass = 500, .jump = 21},
                             .ram = VAttackType::Truck_Tackle,
                             .breaks = false});

}  // namespace

}  // namespace vandrel
