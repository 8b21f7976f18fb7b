/*
 * Draws a biplane and a jet, each a lofted fuselage with wings, fins and landing gear added, and
 * gives each a recipe. Wings and legs are described for the right side and mirrored by two local
 * helpers. The biplane's propeller is an object of its own, added through the recipe's parts
 * function, because it has to spin apart from the body.
 */
#include "content/vehicles/designs/coachwork.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/auto_rotate.h"

namespace vandrel {

using namespace Palette;

namespace {

/// A pair of wings at `root`, from an outline of the right one seen from above.
Piece AddWings(Model& model, Vec3 root, const std::vector<Vec2>& outline, float thickness, Color color) {
  // Outline points are x and z pairs. The turn about the origin lays the outline flat and has to
  // come before the move, or it would swing `root` round as well. An outline that starts at x 0
  // meets its mirror image in the middle.
  return model.Extrude(kZero, outline, thickness, color).Turn(Euler(90, 0, 0), kZero).Move(root).Mirror();
}

void AddLeg(Model& model, Vec3 hub, Vec3 top) {
  model
      .Group([&] {
        // The hub's height doubles as the radius, so the wheel touches the ground wherever the hub
        // is put.
        AddFixedWheel(model, hub, hub.y, 0.2f);
        model.Tube(hub, top, 0.06f, 0.06f, Grey, 4);
      })
      .Mirror();
}

void Biplane(Model& model, Color paint) {
  model.Loft({{{0, 1.55f, -3.1f}, {0.08f, 0.14f}},
              {{0, 1.35f, -0.6f}, {0.48f, 0.5f}},
              {{0, 1.35f, 1.7f}, Vec2(0.55f), White},
              {{0, 1.35f, 2.4f}, Vec2(0.5f)},
              {{0, 1.35f, 2.55f}, Vec2(0.3f)}},
             paint);
  // Both main wings use this outline. The upper one sits 0.25 further forward, and the struts lean
  // by the same amount.
  const std::vector<Vec2> wing{{0, -0.65f}, {0, 0.65f}, {3.3f, 0.65f}, {3.7f, 0.3f}, {3.7f, -0.3f}, {3.3f, -0.65f}};
  AddWings(model, {0, 0.98f, 1}, wing, 0.12f, Cream);
  AddWings(model, {0, 2.4f, 1.25f}, wing, 0.12f, paint);
  // One strut becomes eight: two along the wing's depth, two across at x 2.6 and 0.5, then the
  // mirror image.
  model.Tube({2.6f, 1, 0.6f}, {2.6f, 2.4f, 0.85f}, 0.04f, 0.04f, Brown, 4)
      .Repeat(2, kForward * 0.8f)
      .Repeat(2, kLeft * 2.1f)
      .Mirror();
  // The disc rises to 2.48 and the wing's upper face is at 2.46, so only its top shows.
  model.Tube({2.9f, 2.4f, 1.25f}, {2.9f, 2.48f, 1.25f}, 0.4f, 0.4f, White, 8).Mirror();
  AddWings(model, {0, 1.58f, -2.7f}, {{0, -0.45f}, {0, 0.5f}, {1.25f, 0.1f}, {1.25f, -0.45f}}, 0.08f, Cream);
  model.Profile(kZero, {{-3.25f, 1.5f}, {-3.2f, 2.55f}, {-2.8f, 2.55f}, {-2.2f, 1.6f}}, 0.09f, paint);
  model.Tube({0, 1.7f, -0.35f}, {0, 1.87f, -0.35f}, 0.38f, 0.36f, DarkBrown, 8);
  AddLeg(model, {0.85f, 0.34f, 1.4f}, {0.35f, 1, 1.3f});
  // With the hub at 0.08 and a width of 0.2, the wheel and its mirror image overlap and look like
  // a single tail wheel.
  AddLeg(model, {0.08f, 0.18f, -2.2f}, {0, 1.3f, -2.1f});
}

void AddPropeller(VehicleParts& parts) {
  // Just ahead of the nose, which ends at z 2.55, and on the fuselage's axis at 1.35; moving the
  // nose means moving this too.
  Object& propeller = parts.frame.AddChild("Propeller", {0, 1.35f, 2.62f});
  propeller.Add<MeshRenderer>(Shared<Mesh>("Vehicles/Propeller", [] {
    Model model;
    model.Ball(kZero, {1.05f, 0.13f, 0.04f}, Brown, 6);
    model.Tube(kBack * 0.08f, kForward * 0.3f, 0.18f, 0, Silver);
    return model.Build();
  }));
  // Spins about the forward axis, fast when driven and idly otherwise.
  propeller.Add<AutoRotate>().RotationSpeed = kForward * (parts.driven ? 1700 : 90);
}

// The wing bounds fit the lower wing: 7.4 is twice its reach of 3.7, and 1.3 is its depth.
const VehicleRecipe kBiplane({.type = CityVehicleType::Plane_Propellor,
                              .kind = VehicleType::Other,
                              .size = {1.9f, 1.9f, 5.6f},
                              .wings = Bounds::Around({0, 1, 1}, {7.4f, 0.2f, 1.3f}),
                              .paints = {Red},
                              .model = Biplane,
                              .parts = AddPropeller,
                              .axles = {0.9f, 1.7f, -1.7f},
                              .seat = {0, 1.68f, -0.4f},
                              .handling = {.topSpeed = 28, .turnRate = 100, .roll = -8, .jump = 20},
                              .engine = "Vehicles/Propeller",
                              .flies = true,
                              .breaks = false});

// The two paint rules can't pick the same face, as one wants normals facing down and the other up.
// The z range limits the glass to the stretch behind the nose cone.
void Jet(Model& model, Color paint) {
  model
      .Loft({{{0, 2.3f, -5.8f}, Vec2(0.15f)},
             {{0, 1.9f, -3}, Vec2(0.95f)},
             {{0, 1.9f, 3.4f}, Vec2(0.95f)},
             {{0, 1.72f, 4.7f}, Vec2(0.66f), paint},
             {{0, 1.55f, 5.7f}, Vec2(0.16f)}},
            White)
      .Paint(paint, [](Vec3, Vec3 normal) { return normal.y < -0.4f; })
      .Paint(kGlass, [](Vec3 middle, Vec3 normal) { return middle.z > 3.5f && middle.z < 4.7f && normal.y > 0.4f; });
  AddSideWindows(model, {0.95f, 2.05f, -2.2f}, {0.3f, 0.34f}, 8, 0.68f, GlowAtNight(kGlass));
  AddWings(model, {0, 1.35f, 0}, {{0, -1.3f}, {0, 1.7f}, {5.6f, -1.4f}, {5.6f, -2.2f}}, 0.16f, Silver);
  // The winglet spans -2.2 to -1.4 at its foot, the same as the wing's tip, so change them
  // together.
  model.Profile({5.6f, 0, 0}, {{-2.2f, 1.3f}, {-2.5f, 2.1f}, {-2.15f, 2.1f}, {-1.4f, 1.3f}}, 0.08f, paint).Mirror();
  model.Profile(kZero, {{-5.6f, 2.3f}, {-6.1f, 4.3f}, {-5.2f, 4.3f}, {-3.6f, 2.6f}}, 0.16f, paint);
  AddWings(model, {0, 4.28f, -5.6f}, {{0, -0.5f}, {0, 0.5f}, {2, -0.4f}, {2, -0.85f}}, 0.1f, Silver);
  model.Tube({1.35f, 2.3f, -4.1f}, {1.35f, 2.3f, -2.4f}, 0.36f, 0.5f, paint, 8).Mirror();
  // A narrower black tube pokes out a little at both ends of the engine, which makes it look
  // hollow.
  model.Tube({1.35f, 2.3f, -4.14f}, {1.35f, 2.3f, -2.37f}, 0.26f, 0.38f, Black, 8).Mirror();
  AddLeg(model, {1.3f, 0.36f, -0.6f}, {1.3f, 1.3f, -0.6f});
  // Unlike the biplane's tail wheel, this pair stays apart: 0.14 less half of 0.2 leaves 0.04 on
  // each side of the middle.
  AddLeg(model, {0.14f, 0.28f, 3.7f}, {0, 1.2f, 3.7f});
}

const VehicleRecipe kJet({.type = CityVehicleType::Plane_Ground_Jet,
                          .kind = VehicleType::Train,
                          .size = {2.6f, 2.85f, 10.6f},
                          .wings = Bounds::Around({0, 1.35f, -0.9f}, {10, 0.2f, 1.6f}),
                          .paints = {Blue},
                          .model = Jet,
                          .axles = {1.3f, 3.3f, -3.3f},
                          .seat = {0, 2.65f, 2.3f},
                          .roof = 2.85f,
                          .handling = {.topSpeed = 36, .turnRate = 75, .roll = -6, .mass = 4000, .jump = 20},
                          .ram = VAttackType::Truck_Tackle,
                          .engine = "Vehicles/Jet",
                          .flies = true,
                          .breaks = false});

}  // namespace

}  // namespace vandrel
