/*
 * Builds the parts that the vehicle bodies share, adding each to the caller's model. The helpers
 * assume a body centred on x and z, and most shape the right side and mirror it. Flat details
 * stand slightly off the surface so that they don't coincide with it.
 */
#include "content/vehicles/designs/coachwork.h"

#include "content/art/lettering.h"

namespace vandrel {

using namespace Palette;

void AddCabin(Model& model, Vec3 foot, Vec3 size, Vec2 taper, float shift, Color pillars, Color roof) {
  const Vec3 top = foot + Vec3(0, size.y, shift);
  // Here y holds the length along z, as it does in the taper.
  const Vec2 upper = Vec2(size.x, size.z) * taper;
  model.Taper(foot + kUp * size.y / 2, size, taper, kGlass, {0, shift});
  model.Box(top, {upper.x + 0.1f, 0.08f, upper.y + 0.14f}, roof);
  // Rear, middle and front pillars. Foot and top use the same fraction of their own lengths, so
  // the pillars lean with the glass.
  for (const float along : {-0.5f, -0.05f, 0.5f}) {
    model
        .Loft({{foot + Vec3(size.x / 2 - 0.02f, 0, size.z * along), Vec2(0.045f)},
               {top + Vec3(upper.x / 2 - 0.02f, 0, upper.y * along), Vec2(0.045f)}},
              pillars, 4)
        .Mirror();
  }
}

void AddEnds(Model& model, float width, float length, float height) {
  for (const float end : {1.f, -1.f}) {
    // The length must be the body's own, or the lamps float or sink.
    const Vec3 facing = kForward * end, face = facing * (length / 2 + 0.012f) + kUp * height;
    model
        .Panel(face + kRight * (width / 2 - 0.28f), {0.34f, 0.18f}, facing, GlowAtNight(end > 0 ? Butter : Red * 0.85f))
        .Mirror();
    model.Panel(face, end > 0 ? Vec2(width * 0.36f, 0.16f) : Vec2(0.42f, 0.15f), facing, end > 0 ? Charcoal : Cream);
    model.Box(facing * length / 2 + kUp * 0.4f, {width + 0.06f, 0.18f, 0.2f}, Silver);
  }
}

void AddWheelArches(Model& model, const Axles& axles, float width) {
  // A dark patch is laid on the side, with no hole cut. The hub is one radius above the ground, so
  // a radius of 0.5 gives an arch top of 1.09.
  const float r = axles.wheelRadius + 0.09f, x = width / 2 + 0.012f, y = axles.wheelRadius;
  for (const float z : {axles.front, axles.rear}) {
    model
        .Polygon({{x, 0.3f, z - r},
                  {x, y + r * 0.45f, z - r * 0.9f},
                  {x, y + r, z - r * 0.4f},
                  {x, y + r, z + r * 0.4f},
                  {x, y + r * 0.45f, z + r * 0.9f},
                  {x, 0.3f, z + r}},
                 kRight, Charcoal * 0.7f)
        .Mirror();
  }
}

void AddSideWindows(Model& model, Vec3 first, Vec2 size, int count, float step, Color glass) {
  // Repeating before mirroring carries the whole row across.
  model.Panel(first + kRight * 0.014f, size, kRight, glass).Repeat(count, kForward * step).Mirror();
}

void AddSignWriting(Model& model, std::string_view words, Vec3 right, float height, Color color) {
  // Each side is turned into place, since mirrored letters would read backwards.
  for (const float side : {1.f, -1.f}) {
    Lettering(model, words, kZero, height, color)
        .Turn(Euler(0, 90 * side, 0), kZero)
        .Move({(right.x + 0.015f) * side, right.y, right.z});
  }
}

Piece AddFixedWheel(Model& model, Vec3 hub, float radius, float width, Color rim) {
  const Vec3 half = kRight * width / 2;
  return model.Group([&] {
    model.Tube(hub - half, hub + half, radius, radius, Black, 10);
    // The rim is 15% longer than the tyre so that its ends show.
    model.Tube(hub - half * 1.15f, hub + half * 1.15f, radius * 0.58f, radius * 0.58f, rim, 6);
  });
}

}  // namespace vandrel
