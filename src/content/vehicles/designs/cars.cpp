/*
 * Draws the bodies of four road vehicles and pairs each with a recipe holding its paints, seat,
 * roof height and handling. A body function extrudes a painted side outline to the full width,
 * then lays cabin, lamps and wheel arches over it with the coachwork helpers; z runs forward, y
 * up, and the ground is at zero. Each set of axles feeds both the arches and the recipe, so one
 * edit moves the two together. Widths and lengths are typed again for the helpers and must follow
 * the outline.
 */
#include "content/vehicles/designs/coachwork.h"

namespace vandrel {

using namespace Palette;

namespace {

constexpr Axles kSmallAxles{0.74f, 1.05f, -1.05f, 0.34f};

void Hatchback(Model& model, Color paint) {
  // Outline points are z and y pairs. This one runs from -1.65 to 1.65, hence the length of 3.3
  // given to AddEnds.
  model.Profile(
      kZero,
      {{-1.65f, 0.3f}, {-1.65f, 0.85f}, {-1.55f, 0.98f}, {0.75f, 0.98f}, {1.5f, 0.88f}, {1.65f, 0.76f}, {1.65f, 0.3f}},
      1.66f, paint);
  // The foot at 0.97 sinks 0.01 into the deck at 0.98, which leaves no gap under the glass.
  AddCabin(model, {0, 0.97f, -0.38f}, {1.56f, 0.54f, 2.24f}, {0.84f, 0.68f}, -0.12f, paint, White);
  model.Box({0.9f, 1.04f, 0.6f}, {0.16f, 0.12f, 0.07f}, White).Mirror();
  AddEnds(model, 1.66f, 3.3f, 0.65f);
  AddWheelArches(model, kSmallAxles, 1.66f);
}

// The roof height comes from the cabin: foot 0.97, plus 0.54, plus half of the 0.08 roof slab, is
// 1.55.
const VehicleRecipe kSmall({.type = CityVehicleType::Car_Small,
                            .size = {1.7f, 1.55f, 3.4f},
                            .paints = {Red, Teal, Gold, Sky},
                            .model = Hatchback,
                            .axles = kSmallAxles,
                            .seat = {0, 1.35f, -0.55f},
                            .roof = 1.55f,
                            .handling = {.topSpeed = 24, .turnRate = 130},
                            .flies = true});

constexpr Axles kLargeAxles{0.84f, 1.5f, -1.4f, 0.37f};

/// The yellow one is a taxi.
void Saloon(Model& model, Color paint) {
  model.Profile(kZero,
                {{-2.35f, 0.3f}, {-2.35f, 0.86f}, {-2.2f, 0.97f}, {1, 1}, {2.2f, 0.92f}, {2.35f, 0.8f}, {2.35f, 0.3f}},
                1.88f, paint);
  AddCabin(model, {0, 0.97f, -0.25f}, {1.76f, 0.52f, 2.6f}, {0.84f, 0.62f}, -0.06f, paint, paint);
  model.Box({1, 1.05f, 0.85f}, {0.16f, 0.12f, 0.07f}, Silver).Mirror();
  AddEnds(model, 1.88f, 4.7f, 0.68f);
  AddWheelArches(model, kLargeAxles, 1.88f);
  // The test is for the exact colour, so a tinted yellow would get the silver strip and none of
  // the taxi's parts.
  if (paint != Yellow) return AddSideWindows(model, {0.94f, 0.72f, 0.05f}, {1.9f, 0.05f}, 1, 0, Silver);
  model.Taper({0, 1.62f, -0.98f}, {0.7f, 0.2f, 0.24f}, {0.8f, 0.6f}, GlowAtNight(White));
  // The upper row starts one square further along, so its squares sit over the gaps: -0.72, -0.46
  // and on below, -0.59, -0.33 and on above.
  for (const int row : {0, 1})
    AddSideWindows(model, {0.94f, 0.66f + row * 0.13f, -0.72f + row * 0.13f}, Vec2(0.13f), 6, 0.26f, Black);
}

const VehicleRecipe kLarge({.type = CityVehicleType::Car_Large,
                            .size = {1.9f, 1.55f, 4.8f},
                            .paints = {Yellow, Blue, Maroon},
                            .model = Saloon,
                            .axles = kLargeAxles,
                            .seat = {0, 1.33f, -0.3f},
                            .roof = 1.53f,
                            .handling = {.topSpeed = 28, .turnRate = 112, .mass = 1300},
                            .flies = true});

constexpr Axles kVanAxles{0.88f, 1.35f, -1.3f, 0.38f};

void Camper(Model& model, Color paint) {
  model.Profile(kZero, {{-2.15f, 0.3f}, {-2.15f, 1.25f}, {2.05f, 1.25f}, {2.15f, 1}, {2.15f, 0.3f}}, 1.94f, paint);
  // Shares its lower edge, at 1.25, with the painted half; move both or a gap opens.
  model.Profile(kZero, {{-2.15f, 1.25f}, {-2.15f, 1.98f}, {-1.98f, 2.14f}, {1.5f, 2.14f}, {1.72f, 2}, {2.05f, 1.25f}},
                1.94f, White);
  // The glass follows the slope of the outline about 0.02 in front of it. Mirroring the half
  // leaves a white post 0.1 wide in the middle.
  model
      .Polygon({{0.05f, 1.36f, 2.02f}, {0.85f, 1.36f, 2.02f}, {0.85f, 1.92f, 1.775f}, {0.05f, 1.92f, 1.775f}}, kForward,
               kGlass)
      .Mirror();
  model.Panel({0, 1.66f, -2.165f}, {1.4f, 0.46f}, kBack, kGlass);
  AddSideWindows(model, {0.97f, 1.66f, -1.5f}, {0.76f, 0.5f}, 4, 0.9f);
  model.Box({0, 2.22f, -1}, {1.3f, 0.16f, 1.5f}, Tan);
  AddEnds(model, 1.94f, 4.3f, 0.8f);
  AddWheelArches(model, kVanAxles, 1.94f);
}

// The roof is the top of the white outline, 2.14, and leaves out the tan load that stands on it.
const VehicleRecipe kVan({.type = CityVehicleType::Car_Van,
                          .size = {2, 2.15f, 4.4f},
                          .paints = {Orange, Mint * 0.85f, Pink},
                          .model = Camper,
                          .axles = kVanAxles,
                          .seat = {0, 1.94f, 0.6f},
                          .roof = 2.14f,
                          .handling = {.topSpeed = 22, .turnRate = 110, .roll = 7, .mass = 1500},
                          .flies = true});

constexpr Axles kPickupAxles{0.9f, 1.55f, -1.4f, 0.44f};

void Pickup(Model& model, Color paint) {
  model.Profile(
      kZero,
      {{-2.4f, 0.3f}, {-2.4f, 0.95f}, {-0.4f, 0.95f}, {-0.4f, 1.25f}, {2.25f, 1.2f}, {2.4f, 1.05f}, {2.4f, 0.3f}},
      1.98f, paint);
  AddCabin(model, {0, 1.22f, 0.45f}, {1.86f, 0.6f, 1.66f}, {0.86f, 0.76f}, -0.13f, paint, paint);
  // The bed's walls fill the step from the deck at 0.95 to the cab's 1.25, and the tailgate's 1.74
  // is the space between them.
  model.Box({0.93f, 1.1f, -1.4f}, {0.12f, 0.3f, 2}, paint).Mirror();
  model.Box({0, 1.1f, -2.34f}, {1.74f, 0.3f, 0.12f}, paint);
  model.Panel({0, 0.965f, -1.35f}, {1.74f, 1.85f}, kUp, Charcoal);
  model.Box({-0.38f, 1.22f, -1.2f}, {0.72f, 0.52f, 1.2f}, Butter * 0.92f);
  model.Tube({0.42f, 0.96f, -1.75f}, {0.42f, 1.6f, -1.75f}, 0.28f, 0.24f, Silver);
  AddEnds(model, 1.98f, 4.8f, 0.8f);
  AddWheelArches(model, kPickupAxles, 1.98f);
}

const VehicleRecipe kPickup({.type = CityVehicleType::Car_Truck,
                             .size = {2, 1.85f, 4.9f},
                             .paints = {Green, Brick},
                             .model = Pickup,
                             .axles = kPickupAxles,
                             .seat = {0, 1.66f, 0.15f},
                             .roof = 1.86f,
                             .handling = {.topSpeed = 24, .turnRate = 108, .roll = 6, .mass = 1700},
                             .ram = VAttackType::Truck_Tackle,
                             .flies = true});

}  // namespace

}  // namespace vandrel
