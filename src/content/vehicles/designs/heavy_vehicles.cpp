/*
 * Draws a lorry, a bus and a tram, and gives each a recipe with its seat, roof and handling. The
 * lorry and bus use the coachwork helpers for ends and arches, with axles shared between drawing
 * and recipe. The tram is built from stacked slices and carries its wheels in its own model, so it
 * needs neither helper. Glass and trim sit just outside the surface behind them, so moving a wall
 * means moving what lies on it.
 */
#include "content/vehicles/designs/coachwork.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr Color kLitGlass = GlowAtNight(Slate * 0.75f);
constexpr Axles kLorryAxles{1.06f, 2.3f, -2, 0.5f};

// The cab starts at z 1.5 and the cargo box ends at 1.35, which leaves a gap between them. The
// rear of the box, at -3.45, matches the cab's nose at 3.45, so the ends are 6.9 apart.
void Lorry(Model& model, Color paint) {
  model.Profile(kZero, {{1.5f, 0.3f}, {1.5f, 2.5f}, {3.1f, 2.5f}, {3.45f, 1.55f}, {3.45f, 0.3f}}, 2.3f, paint);
  model.Polygon({{-1, 1.65f, 3.43f}, {1, 1.65f, 3.43f}, {1, 2.36f, 3.17f}, {-1, 2.36f, 3.17f}}, kForward, kGlass);
  AddSideWindows(model, {1.15f, 1.98f, 2.5f}, {1, 0.66f}, 1, 0);
  model.Box({0, 0.66f, -1}, {2.3f, 0.72f, 4.9f}, Charcoal);
  model.Box({0, 2.1f, -1.05f}, {2.44f, 2.1f, 4.8f}, White);
  model.Panel({0.56f, 2.1f, -3.465f}, {1.02f, 1.86f}, kBack, Silver).Mirror();
  // A window helper used for a painted stripe: one panel as long as the box.
  AddSideWindows(model, {1.22f, 1.36f, -1.05f}, {4.8f, 0.26f}, 1, 0, paint);
  // Blue reads MILK and any other paint reads OATS, including one added to the recipe later.
  AddSignWriting(model, paint == Blue ? "MILK" : "OATS", {1.22f, 2.3f, -1.05f}, 0.95f, paint);
  AddEnds(model, 2.3f, 6.9f, 0.8f);
  AddWheelArches(model, kLorryAxles, 2.3f);
}

// The roof is the top of the cargo box: 2.1 plus half of its height of 2.1 is 3.15.
const VehicleRecipe kLorry({.type = CityVehicleType::Car_CargoTruck,
                            .kind = VehicleType::Other,
                            .size = {2.4f, 3.1f, 7},
                            .paints = {Blue, Orange},
                            .model = Lorry,
                            .axles = kLorryAxles,
                            .seat = {0, 2.95f, 0.3f},
                            .roof = 3.15f,
                            .handling = {.topSpeed = 21, .turnRate = 85, .mass = 3500},
                            .ram = VAttackType::Truck_Tackle,
                            .flies = true});

constexpr Axles kBusAxles{1.1f, 2.5f, -2.4f, 0.5f};

void Bus(Model& model, Color paint) {
  model.Box({0, 0.85f, 0}, {2.44f, 1.1f, 8.4f}, paint);
  // Starts at 1.4, where the painted box below it ends.
  model.Profile(kZero, {{-4.2f, 1.4f}, {-4.2f, 2.65f}, {-3.95f, 2.85f}, {3.95f, 2.85f}, {4.2f, 2.65f}, {4.2f, 1.4f}},
                2.44f, Cream);
  // Seven windows 1.13 apart run from -3.4 to 3.38.
  AddSideWindows(model, {1.22f, 2, -3.4f}, {0.98f, 0.86f}, 7, 1.13f, kLitGlass);
  // The door is on the right side alone, so it isn't mirrored. At 1.24 it lies 0.006 outside the
  // window panels, which puts it in front where it crosses the last one.
  model.Panel({1.24f, 1.4f, 3.62f}, {0.85f, 2.1f}, kRight, Charcoal);
  model.Panel({0, 1.85f, 4.215f}, {2.14f, 0.96f}, kForward, kGlass);
  model.Panel({0, 2.5f, 4.215f}, {1.3f, 0.2f}, kForward, Glow(Gold));
  model.Panel({0, 2.1f, -4.215f}, {1.9f, 0.7f}, kBack, kLitGlass);
  model.Box({0, 2.93f, -2.2f}, {1.3f, 0.18f, 1.2f}, Silver).Repeat(2, kForward * 2.3f);
  model.Box({1.36f, 2.1f, 4.15f}, {0.14f, 0.4f, 0.08f}, Charcoal).Mirror();
  AddEnds(model, 2.44f, 8.4f, 0.85f);
  AddWheelArches(model, kBusAxles, 2.44f);
}

const VehicleRecipe kBus({.type = CityVehicleType::Car_Bus,
                          .kind = VehicleType::Other,
                          .size = {2.45f, 2.85f, 8.5f},
                          .paints = {Red, Teal},
                          .model = Bus,
                          .axles = kBusAxles,
                          .seat = {0, 2.65f, 2.6f},
                          .roof = 2.85f,
                          .handling = {.topSpeed = 20, .turnRate = 80, .mass = 4000},
                          .ram = VAttackType::Truck_Tackle,
                          .flies = true});

/// Alike at both ends.
void Tram(Model& model, Color paint) {
  // Draws one slice of the body between two heights. The plan is extruded upright, then turned to
  // lie flat; it is symmetric, so both ends match.
  const auto deck = [&](float from, float to, float scale, Color color) {
    std::vector<Vec2> plan{{-1.15f, -3.7f}, {-1.15f, 3.7f}, {-0.7f, 4.5f}, {0.7f, 4.5f},
                           {1.15f, 3.7f},   {1.15f, -3.7f}, {0.7f, -4.5f}, {-0.7f, -4.5f}};
    // Moves each corner out by `scale`, or in if negative. Weighting x by 4 keeps the push from
    // going almost wholly along the tram: at (1.15, 3.7) a scale of 0.03 gives about 0.023
    // sideways and 0.019 along.
    for (Vec2& corner : plan) corner += Normalized(Vec2(corner.x * 4, corner.y)) * scale;
    model.Extrude(kUp * (from + to) / 2, plan, to - from, color).Turn(Vec3(90, 0, 0));
  };
  // Each slice starts at the height where the last one ended. The glass is drawn in by 0.04, so
  // that trim and roof stand proud of it.
  deck(0.35f, 1.4f, 0, paint);
  deck(1.4f, 1.55f, 0.03f, Gold);
  deck(1.55f, 2.55f, -0.04f, kLitGlass);
  deck(2.55f, 2.85f, 0.06f, Cream);
  // Seven posts as tall as the glass, from -3.66 to 3.66, keep the two ends alike.
  model.Box({1.12f, 2.05f, -3.66f}, {0.1f, 1, 0.2f}, Cream).Repeat(7, kForward * 1.22f).Mirror();
  model.Box({0, 2.97f, -0.8f}, {1.3f, 0.26f, 4.6f}, paint);
  model.Tube({0, 3.1f, -0.6f}, {0, 3.75f, -1.7f}, 0.05f, 0.05f, Charcoal, 4);
  model.Tube({0, 3.75f, -1.7f}, {0, 4.3f, -0.9f}, 0.04f, 0.04f, Charcoal, 4);
  model.Box({0, 4.3f, -0.9f}, {1.2f, 0.07f, 0.14f}, Charcoal);
  for (const float end : {1.f, -1.f}) {
    model.Box({0.68f, 2.05f, 4.44f * end}, {0.13f, 1, 0.13f}, Cream).Mirror();
    model.Tube({0, 0.98f, 4.4f * end}, {0, 0.98f, 4.58f * end}, 0.2f, 0.2f, GlowAtNight(Butter));
    model.Box({0, 0.36f, 4.45f * end}, {1.6f, 0.2f, 0.3f}, Charcoal);
    // The offset of -0.45 isn't multiplied by `end`, because the repeat goes forward at both ends:
    // wheels land at 1.95 and 2.85, and at -2.85 and -1.95. Each is 1.9 wide and spans the tram,
    // so there is no mirroring.
    AddFixedWheel(model, {0, 0.3f, 2.4f * end - 0.45f}, 0.3f, 1.9f, Grey).Repeat(2, kForward * 0.9f);
  }
}

const VehicleRecipe kTram({.type = CityVehicleType::Tram,
                           .kind = VehicleType::Train,
                           .size = {2.35f, 2.85f, 9},
                           .paints = {Pine},
                           .model = Tram,
                           .axles = {1.1f, 2.8f, -2.8f},
                           .seat = {0, 2.65f, 2.9f},
                           .roof = 2.85f,
                           .handling = {.topSpeed = 26, .turnRate = 75, .roll = 4, .mass = 5000},
                           .ram = VAttackType::Truck_Tackle,
                           .engine = "Vehicles/Rails"});

}  // namespace

}  // namespace vandrel
