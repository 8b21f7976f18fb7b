/*
 * Draws a little ship and registers it as a vehicle when its static recipe is constructed. The
 * hull is a stack of strakes, and the cabin, funnel and rails stand on it at `kDeck`. The recipe
 * repeats the cabin's measures for its second solid box, seat and roof, so a change to the cabin
 * has to be made in both places.
 */
#include "content/vehicles/designs/coachwork.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr float kDeck = 2.2f;

/// A little steamer. The bay is so shallow that it stands on the bottom.
void Steamer(Model& model, Color paint) {
  // The outline's length runs along y until the turn lays it flat about the slab's own middle, bow
  // towards +z. The bend goes by absolute height, so neighbouring strakes meet at one width: half
  // the beam is 3.2 * 0.72 = 2.3 at the bottom and 3.2 at `kDeck`.
  const auto strake = [&](float from, float to, Color color) {
    model
        .Extrude(kUp * (from + to) / 2,
                 {{-2.4f, -9},
                  {-3.2f, -7},
                  {-3.2f, 4},
                  {-2.2f, 7.5f},
                  {0, 10},
                  {2.2f, 7.5f},
                  {3.2f, 4},
                  {3.2f, -7},
                  {2.4f, -9}},
                 to - from, color)
        .Turn(Euler(90, 0, 0), kUp * (from + to) / 2)
        .Bend([](Vec3 p) { return p * Vec3(Lerp(0.72f, 1, p.y / kDeck), 1, Lerp(0.86f, 1, p.y / kDeck)); })
        .Paint(Tan, [](Vec3, Vec3 normal) { return normal.y > 0.9f; });
  };
  strake(0, 1, Red);
  strake(1, 1.9f, paint);
  strake(1.9f, kDeck, White);
  model.Box({0, kDeck + 1.1f, -5}, {4, 2.2f, 4.6f}, White);
  model.Box({0, kDeck + 2.28f, -5}, {4.5f, 0.16f, 5.1f}, paint);
  AddSideWindows(model, {2, kDeck + 1.4f, -6.4f}, {0.9f, 0.7f}, 3, 1.4f, GlowAtNight(kGlass));
  model.Panel({0, kDeck + 1.4f, -2.68f}, {3.3f, 0.8f}, kForward, GlowAtNight(kGlass));
  model.Loft({{{0, kDeck + 2.3f, -6.4f}, Vec2(0.6f)},
              {{0, kDeck + 3.1f, -6.55f}, Vec2(0.58f), White},
              {{0, kDeck + 3.4f, -6.6f}, Vec2(0.58f), Black},
              {{0, kDeck + 3.7f, -6.66f}, Vec2(0.58f)}},
             Red);
  model.Ring({0, kDeck + 1.2f, -7.38f}, 0.42f, 0.12f, Orange, 8).Turn(Vec3(90, 0, 0));
  // Six posts 2.2 apart run from z = -7 to 4, just inside the ends of the rail below.
  model.Box({3.1f, kDeck + 0.35f, -7}, {0.08f, 0.7f, 0.08f}, White).Repeat(6, kForward * 2.2f).Mirror();
  model.Box({3.1f, kDeck + 0.7f, -1.5f}, {0.1f, 0.08f, 11.1f}, White).Mirror();
  model.Tube({0, kDeck, 8.3f}, {0, kDeck + 2.6f, 8.6f}, 0.07f, 0.05f, White, 4);
  model.Profile(kZero, {{8.55f, kDeck + 1.9f}, {7.3f, kDeck + 2.25f}, {8.6f, kDeck + 2.6f}}, 0.04f, Gold);
}

// `wings` is the cabin: 2.36 high around `kDeck` + 1.18, it reaches from the deck to `roof`, the
// top of the roof slab.
const VehicleRecipe kShip({.type = CityVehicleType::Ship,
                           .kind = VehicleType::Ship,
                           .size = {6.2f, kDeck, 17.6f},
                           .wings = Bounds::Around({0, kDeck + 1.18f, -5}, {4, 2.36f, 4.6f}),
                           .paints = {Navy},
                           .model = Steamer,
                           .axles = {2.8f, 5.5f, -5.5f},
                           .seat = {0, kDeck + 2.16f, -3.6f},
                           .roof = kDeck + 2.36f,
                           .handling = {.topSpeed = 18, .turnRate = 55, .roll = 2, .mass = 9000},
                           .ram = VAttackType::Truck_Tackle,
                           .engine = "Vehicles/Diesel",
                           .breaks = false});

}  // namespace

}  // namespace vandrel
