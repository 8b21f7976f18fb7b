/*
 * Draws the parts that buildings share, from window panes to whole roofs, into the models of a
 * `FixtureBuilder`. Wall parts are stacked by small steps in z, and roof parts by small steps in
 * y, so that no two faces lie in the same plane. `SharedBuilding` picks the livery for the era,
 * makes a `Facade` for the length of one build and hands it to the caller's function. The panes
 * draw from one seeded random source, so the order of calls decides their shades and lights.
 */
#include "content/art/buildings/facade.h"

#include "content/art/lettering.h"
#include "engine/core/enum.h"

namespace vandrel {
namespace {

constexpr float kLitShare = 0.6f, kOverhang = 0.5f;

// The accent becomes the glowing neon, while wall, trim and roof sink towards dark colours but
// keep a hint of the original livery.
Livery Futuristic(Livery livery, int variant) {
  constexpr Color kNeon[] = {Palette::Cyan, Palette::Magenta, Palette::Lime, Palette::Orange};
  return {.wall = Lerp(livery.wall, Palette::Navy, 0.7f),
          .trim = Lerp(livery.trim, Palette::Slate, 0.8f),
          .roof = Lerp(livery.roof, Palette::Navy, 0.7f),
          .accent = Glow(Nth(kNeon, variant)),
          .glass = Lerp(livery.glass, Palette::Purple, 0.4f)};
}

}  // namespace

// Each call moves `random` on, so a window added early in a building changes the panes after it.
Color Facade::Pane() {
  const Color glass = livery.glass * random.Range(0.88f, 1.1f);
  return random.Chance(kLitShare) ? GlowAtNight(glass) : glass;
}

void Facade::Glazing(Vec2 at, Vec2 size, float depth) { b.marks.Panel({at, depth}, size, kForward, Pane()); }

void Facade::FramedWindow(Vec2 at, Vec2 size) {
  // The frame shows 0.14 on each side of the glass and lies behind it, at 0.04 against the default
  // 0.08.
  b.detail.Panel({at, 0.04f}, size + 0.28f, kForward, livery.trim);
  Glazing(at, size);
}

void Facade::HouseWindow(Vec2 at, Vec2 size) {
  FramedWindow(at, size);
  b.detail.Panel({at, 0.1f}, {0.07f, size.y}, kForward, livery.trim);
  b.detail.Panel({at, 0.1f}, {size.x, 0.07f}, kForward, livery.trim);
  // The sill's top is 0.06 below the glass, and its back sinks 0.02 into the wall so no gap shows.
  b.detail.Box({at.x, at.y - size.y / 2 - 0.12f, 0.1f}, {size.x + 0.45f, 0.12f, 0.24f}, livery.trim);
}

// Stands on y = 0. The handle stays at height 1 whatever the size, and the small window takes the
// livery's glass directly, without drawing from `random`.
void Facade::Door(float x, Vec2 size) {
  b.detail.Box({x, size.y / 2 + 0.08f, 0}, {size.x + 0.36f, size.y + 0.16f, 0.24f}, livery.trim);
  b.marks.Panel({x, size.y / 2, 0.14f}, size, kForward, livery.accent);
  b.detail.Panel({x, size.y * 0.72f, 0.16f}, size * Vec2(0.6f, 0.3f), kForward, GlowAtNight(livery.glass));
  b.detail.Panel({x - size.x * 0.35f, 1, 0.16f}, {0.1f, 0.1f}, kForward, Palette::Gold);
  b.detail.Box({x, 0.05f, 0.4f}, {size.x + 0.6f, 0.1f, 0.8f}, Palette::Concrete);
}

void Facade::Shutter(float x, Vec2 size, Color color) {
  constexpr int kRibs = 5;
  b.marks.Panel({x, size.y / 2 + 0.1f, 0.06f}, size + Vec2(0.4f, 0.2f), kForward, livery.trim);
  b.marks.Panel({x, size.y / 2, 0.1f}, size, kForward, color);
  // Dividing by one more than the ribs leaves equal gaps at both ends: a height of 2.4 puts them
  // 0.4 apart, from 0.4 to 2.0.
  b.detail.Panel({x, size.y / (kRibs + 1), 0.12f}, {size.x, 0.06f}, kForward, color * 0.78f)
      .Repeat(kRibs, {0, size.y / (kRibs + 1), 0});
}

void Facade::Awning(Vec2 at, float width) {
  // The count is odd, so both outer stripes take the accent: a width of 10 gives 7 * 2 + 1 = 15
  // stripes.
  const int stripes = RoundToInt(width / 1.5f) * 2 + 1;
  const float half = width / stripes / 2;
  b.Overhang([&](Model& awning) {
    int stripe = 0;
    Bays(width, stripes, [&](float x) {
      const Color color = stripe++ % 2 ? Palette::White : livery.accent;
      const Vec3 top{at.x + x, at.y, 0}, edge = top + Vec3(0, -0.6f, 1.3f), side = kRight * half;
      // The cloth has no thickness, so it needs a face for each side to be seen from the street
      // too.
      for (Vec3 outward : {kUp, kDown})
        awning.Polygon({top - side, top + side, edge + side, edge - side}, outward, color);
      awning.Polygon(
          {edge - side, edge + side, edge + side + kDown * 0.18f, edge + kDown * 0.3f, edge - side + kDown * 0.18f},
          kForward, color);
    });
  });
}

void Facade::Sign(std::string_view text, Vec2 at, float letterHeight, Color board, Color letters) {
  // The board grows with the text: five letters of height 1.7 get (4 + 0.9) * 1.7 = 8.33 across.
  // Nothing here checks that the wall is that wide.
  b.marks.Box({at, 0.1f}, {(text.size() * 0.8f + 0.9f) * letterHeight, letterHeight * 1.6f, 0.2f}, board);
  Lettering(letterHeight < 1 ? b.detail : b.marks, text, {at, 0.26f}, letterHeight, Glow(letters));
}

void Facade::Bays(float width, int count, const std::function<void(float)>& place) {
  // Goes from negative to positive x, which `Awning` relies on to alternate its stripes. A width
  // of 8 in 4 bays gives -3, -1, 1 and 3.
  for (int bay = 0; bay < count; ++bay) place(((bay + 0.5f) / count - 0.5f) * width);
}

Piece Facade::Band(Vec2 footprint, float y, float height, Color color, float projection) {
  return b.marks.Box({0, y, 0}, {footprint.x + projection * 2, height, footprint.y + projection * 2}, color);
}

// `y` is the top of the walls. The accent course ends where the trim begins, at y - 0.43, and the
// roof surface is inset by 0.35 so that the trim shows as a rim.
void Facade::FlatRoof(Vec2 footprint, float y) {
  Band(footprint, y - 0.2f, 0.46f, livery.trim, 0.28f);
  Band(footprint, y - 0.55f, 0.24f, livery.accent, 0.12f);
  b.marks.Panel({0, y + 0.06f, 0}, footprint - 0.7f, kUp, livery.roof);
}

void Facade::GableRoof(Vec3 eaves, Vec2 footprint, float rise) {
  constexpr float kThickness = 0.28f;
  constexpr int kCourses = 4;
  // `drop` carries the slope on past the wall: a depth of 7 and a rise of 2.7 lower the edge by
  // 2.7 * 0.5 / 3.5 = 0.39. The depth must not be 0.
  const float half = footprint.y / 2, reach = half + kOverhang, drop = -rise * kOverhang / half;
  b.SolidHull([&](Model& roof) {
    roof.Profile(eaves, {{-half, 0}, {half, 0}, {0, rise}}, footprint.x, livery.wall);
    roof.Profile(eaves,
                 {{-reach, drop},
                  {0, rise},
                  {reach, drop},
                  {reach, drop + kThickness},
                  {0, rise + kThickness},
                  {-reach, drop + kThickness}},
                 footprint.x + kOverhang * 2, livery.trim)
        .Paint(livery.roof, [](Vec3, Vec3 normal) { return normal.y > 0.1f; });
  });
  for (float side : {-1.f, 1.f}) {
    const Vec3 ridge = eaves + kUp * (rise + kThickness + 0.04f), down{0, drop - rise, reach * side};
    b.detail
        .Panel(ridge + down / (kCourses + 1), {footprint.x + kOverhang * 2, 0.12f}, {0, half, rise * side},
               livery.roof * 0.85f)
        .Repeat(kCourses, down / (kCourses + 1));
  }
}

void Facade::HipRoof(Vec3 eaves, Vec2 footprint, float rise) {
  const Vec2 size = footprint + kOverhang * 2;
  b.SolidHull([&](Model& roof) {
    roof.Box(eaves, {size.x, 0.24f, size.y}, livery.trim);
    // Both axes lose 0.95 of the depth, so all four slopes are equally steep. A roof of 31 by 14
    // keeps a ridge of about 17.7, and a square one nearly a point. The x side must be the longer
    // one, or the ridge length turns negative.
    roof.Taper(eaves + kUp * (0.12f + rise / 2), {size.x, rise, size.y}, {1 - size.y / size.x * 0.95f, 0.05f},
               livery.roof);
  });
}

void Facade::AirConditioner(Vec3 foot) {
  b.Block(foot, {1.8f, 1, 1.3f}, Palette::Silver);
  b.detail.Lathe(foot, {{0.45f, 1}, {0.45f, 1.08f}}, Palette::Charcoal);
}

void Facade::WaterTank(Vec3 foot) {
  b.bulk.Taper(foot + kUp * 0.5f, {2, 1, 2}, {0.7f, 0.7f}, Palette::Charcoal);
  b.Solid(b.bulk.Lathe(foot, {{1.3f, 1}, {1.3f, 3}}, Palette::Tan));
  b.bulk.Lathe(foot, {{1.5f, 3}, {0, 3.9f}}, Palette::Brown);
}

void Facade::Mast(Vec3 foot, float height) {
  b.bulk.Tube(foot, foot + kUp * height, 0.25f, 0.06f, Palette::Silver, 4);
  b.marks.Ball(foot + kUp * height, 0.3f, Glow(Palette::Red), 4);
}

FixturePtr SharedBuilding(const std::string& name, int variant, EraType era, WreckSize size, const Livery& livery,
                          const std::function<void(Facade&)>& build) {
  // Name, variant and era identify the building, so whatever else `build` or `livery` depends on
  // has to be folded into one of them. The seed leaves the era out, so the same panes are lit in
  // each era.
  return SharedFixture(name, fmt::format("{}/{}", variant, ToInt(era)), size, [&](FixtureBuilder& builder) {
    Facade facade(builder, era == EraType::Future ? Futuristic(livery, variant) : livery, variant + name.size());
    build(facade);
  });
}

}  // namespace vandrel
