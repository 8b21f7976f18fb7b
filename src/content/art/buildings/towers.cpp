/*
 * Builds six kinds of tower from a shaft, a lobby and a facade repeated per storey. `Tower`
 * chooses the livery and the build function, and `SharedBuilding` runs it with a `Facade`. Storey
 * 0 belongs to the lobby, or to the doors and windows of the round tower, so window loops start at
 * 1. Heights count in `kStorey`, and things on the roof keep away from its middle.
 */
#include "content/art/buildings/towers.h"

#include "content/art/buildings/facade.h"
#include "content/art/lettering.h"

namespace vandrel {
namespace {

using namespace Palette;

// Packs floors and variant into one number: variant 2 with 12 floors is 212. Floors must stay
// below this, or 100 floors of variant 0 would pass for variant 1 with none.
constexpr int kMostFloors = 100;

/// The middle of a storey's windows.
float WindowHeight(int floor) { return (floor + 0.53f) * kStorey; }

// Closes its top with a roof rim, so a tower stacked from several shafts gets one at each setback.
void Shaft(Facade& f, Vec2 footprint, int fromFloor, int toFloor) {
  f.b.Block(kUp * (fromFloor * kStorey), {footprint.x, (toFloor - fromFloor) * kStorey, footprint.y}, f.livery.wall);
  f.FlatRoof(footprint, toFloor * kStorey);
}

/// A stone ground floor with tall windows and a canopied door on every side. Its stone and the course above it stand
/// out from the shaft, so they are solid as far as they reach.
void Lobby(Facade& f, Vec2 footprint) {
  f.b.Solid(f.Band(footprint, kStorey / 2, kStorey, Lerp(f.livery.wall, Charcoal, 0.3f), 0.05f));
  f.b.Solid(f.Band(footprint, kStorey + 0.1f, 0.45f, f.livery.trim, 0.3f));
  // The walls are widened by twice the stone's projection of 0.05, which puts doors and windows on
  // its face instead of inside it.
  f.b.OnWalls(footprint + 0.1f, [&](float width) {
    Facade::Bays(width - 1, 5, [&](float x) {
      // The middle one of the five bays lies at x = 0 and is left to the door.
      if (std::abs(x) > 1) f.FramedWindow({x, 1.65f}, {width / 5 - 1.1f, 1.9f});
    });
    f.Door(0, {1.9f, 2.3f});
    f.b.Overhang([&](Model& canopy) { canopy.Box({0, 2.75f, 0.6f}, {3.2f, 0.2f, 1.2f}, f.livery.accent); });
  });
}

void GlassTower(Facade& f, int floors) {
  constexpr Vec2 kFootprint{15, 15};
  const float height = floors * kStorey;
  Shaft(f, kFootprint, 0, floors);
  Lobby(f, kFootprint);
  f.b.OnWalls(kFootprint, [&](float width) {
    for (int floor = 1; floor < floors; ++floor) {
      // Bays are (15 - 1.2) / 4 = 3.45 apart and panes 3.25 wide, so 0.2 of wall shows between
      // them as a mullion.
      Facade::Bays(width - 1.2f, 4, [&](float x) { f.Glazing({x, (floor + 0.5f) * kStorey}, {3.25f, 2.7f}); });
    }
    // Each wall adds the post at one of its ends only, so four walls make four corners. The post
    // stands out 0.25 from both walls that meet there.
    f.b.marks.Box({width / 2 - 0.2f, height / 2 - 0.3f, -0.2f}, {0.9f, height - 0.6f, 0.9f}, f.livery.trim);
    // Runs from 3.4, above the lobby's canopy, to 0.6 below the roof.
    f.b.marks.Box({0, height / 2 + 1.4f, 0.1f}, {0.35f, height - 4, 0.3f}, f.livery.accent);
  });
  f.b.marks.Lathe(kUp * height, {{4.6f, 0.1f}, {0, 0.1f}}, Asphalt, 12);
  // The letter is made upright at the origin because the transform turns it about that point, then
  // lifts it 0.04 above the pad.
  Lettering(f.b.marks, "H", kZero, 4, Yellow).Transform(Compose(kUp * (height + 0.14f), Euler(-90, 0, 0)));
  f.Mast({6, height, -6}, 9);
  f.AirConditioner({-5.5f, height, -6});
}

void SteppedTower(Facade& f, int floors) {
  // Whole-number division ends the tiers at 10, 16 and 20 for 20 floors. From four floors up, each
  // tier has at least one storey of windows.
  const int tops[] = {floors * 5 / 10, floors * 8 / 10, floors};
  int from = 0, bays = 6;
  for (int top : tops) {
    // One bay less per tier narrows it by 2.6: 16.6, 14, then 11.4. The extra 1 is taken off again
    // for the bays, which keeps them exactly 2.6 wide.
    const Vec2 footprint(bays * 2.6f + 1);
    Shaft(f, footprint, from, top);
    if (from == 0) Lobby(f, footprint);
    const int first = std::max(from, 1);
    f.b.OnWalls(footprint, [&](float width) {
      Facade::Bays(width - 1, bays, [&](float x) {
        // The dark strip behind a column of windows starts 0.6 above the tier's first window
        // storey and stops 0.8 below its top, clear of the roof's accent course.
        const float rise = (top - first) * kStorey - 1.4f;
        f.b.marks.Panel({x, first * kStorey + 0.6f + rise / 2, 0.04f}, {1.7f, rise}, kForward, f.livery.wall * 0.72f);
        for (int floor = first; floor < top; ++floor) f.Glazing({x, WindowHeight(floor) - 0.15f}, {1.4f, 1.8f}, 0.1f);
      });
    });
    from = top;
    --bays;
  }
  // Uses walls of an imagined square of 10, whose ends are the four corners where the spires
  // stand, just inside the top tier's edge.
  f.b.OnWalls(Vec2(10), [&](float width) {
    f.b.bulk.Taper({width / 2, floors * kStorey + 2, 0}, {1.5f, 4, 1.5f}, Vec2(0.1f), f.livery.accent);
  });
}

void RoundTower(Facade& f, int floors) {
  constexpr int kSides = 14;
  constexpr float kRadius = 7.8f;
  // The distance to the middle of a flat side, about 7.6, where the radius of 7.8 reaches only the
  // corners. Parts placed at the radius would float off the wall.
  const float height = floors * kStorey, apothem = kRadius * std::cos(kPi / kSides);
  f.b.SolidHull([&](Model& shaft) { shaft.Lathe(kZero, {{kRadius, 0}, {kRadius, height}}, f.livery.wall, kSides); });
  for (int side = 0; side < kSides; ++side) {
    const float yaw = side * 360.f / kSides;
    f.b.Placed(AngleAxis(yaw, kUp) * kForward * apothem, yaw, [&] {
      // Sides 0 and 7 get doors, which are half a turn apart.
      side % (kSides / 2) == 0 ? f.Door(0, {1.9f, 2.3f}) : f.FramedWindow({0, 1.65f}, {2.4f, 1.9f});
      for (int floor = 1; floor < floors; ++floor) f.Glazing({0, WindowHeight(floor)}, {3.25f, 1.9f});
    });
  }
  // The upper ring ends at 0.48 - 0.45 = 0.03 above the walls, just under the roof disc at 0.08.
  for (float y : {kStorey, height - 0.45f}) {
    f.b.marks.Lathe(kUp * y, {{kRadius, -0.3f}, {kRadius + 0.9f, 0.1f}, {kRadius + 0.9f, 0.48f}}, f.livery.accent,
                    kSides);
  }
  f.b.marks.Lathe(kUp * height, {{kRadius - 0.4f, 0.08f}, {0, 0.08f}}, f.livery.roof, kSides);
  f.Mast({0, height, -5.5f}, 12);
}

void OfficeTower(Facade& f, int floors) {
  constexpr Vec2 kFootprint{17, 14};
  const float height = floors * kStorey;
  Shaft(f, kFootprint, 0, floors);
  Lobby(f, kFootprint);
  for (int floor = 1; floor < floors; ++floor) {
    f.b.OnWalls(kFootprint, [&](float width) {
      // The number of bays follows the wall: 17 gives 6 and 14 gives 5, both about 2.5 to 2.6
      // apart.
      Facade::Bays(width - 1.4f, RoundToInt(width / 3), [&](float x) {
        f.FramedWindow({x, WindowHeight(floor) - 0.1f}, {1.7f, 1.6f});
      });
    });
    // Lies on a floor line, in the gap between two rows of windows.
    if (floor % 4 == 0) f.Band(kFootprint, floor * kStorey, 0.35f, f.livery.trim);
  }
  f.b.Block({-5, height, -3.5f}, {4, 2.6f, 4}, f.livery.wall);
  f.b.marks.Box({-5, height + 2.65f, -3.5f}, {4.4f, 0.2f, 4.4f}, f.livery.accent);
  for (float z : {-4.5f, -2.f}) f.AirConditioner({6, height, z});
}

void Flats(Facade& f, int floors) {
  constexpr Vec2 kFootprint{15, 13};
  Shaft(f, kFootprint, 0, floors);
  Lobby(f, kFootprint);
  for (int floor = 1; floor < floors; ++floor) {
    f.b.OnWalls(kFootprint, [&](float width) {
      const float y = floor * kStorey;
      for (float side : {-1.f, 1.f}) {
        f.FramedWindow({side * (width / 2 - 2), y + 1.65f}, {1.4f, 1.5f});
        f.Glazing({side * 1.3f, y + 1.4f}, {2.2f, 2.1f});
      }
      // Leaves only this wall's function: the first storey keeps its windows but has no balcony
      // above the lobby's canopy.
      if (floor == 1) return;
      f.b.bulk.Box({0, y + 0.35f, 0.5f}, {6, 1, 1}, f.livery.trim);
      f.b.marks.Panel({0, y + 0.4f, 1.06f}, {5.5f, 0.5f}, kForward, f.livery.accent);
    });
  }
  f.WaterTank({4.5f, floors * kStorey, -3.8f});
  f.AirConditioner({-5, floors * kStorey, 4});
}

void Hotel(Facade& f, int floors) {
  constexpr Vec2 kFootprint{17, 15};
  const float height = floors * kStorey;
  Shaft(f, kFootprint, 0, floors);
  Lobby(f, kFootprint);
  f.b.OnWalls(kFootprint, [&](float width) {
    // The top storey has no windows because the sign fills it. Its board is 2.72 high and reaches
    // down to about where the awnings below begin.
    for (int floor = 1; floor < floors - 1; ++floor) {
      Facade::Bays(width - 1.5f, 5, [&](float x) {
        f.FramedWindow({x, WindowHeight(floor)}, {1.5f, 1.7f});
        const Vec3 top{x, WindowHeight(floor) + 1.2f, 0}, out{0, -0.5f, 0.6f};
        for (Vec3 outward : {kUp, kDown}) {
          f.b.detail.Polygon({top + kLeft, top + kRight, top + kRight + out, top + kLeft + out}, outward,
                             f.livery.accent);
        }
      });
    }
    f.Sign("HOTEL", {0, height - 2.15f}, 1.7f, Maroon, Butter);
  });
  f.b.marks.Panel({4.5f, height + 0.1f, 0}, {5, 9}, kUp, White);
  // The water lies 0.04 above its white surround, which shows as a rim 0.4 wide. The pool begins
  // at x = 2, leaving the middle of the roof free.
  f.b.marks.Panel({4.5f, height + 0.14f, 0}, {4.2f, 8.2f}, kUp, Cyan);
  f.AirConditioner({-6, height, -5});
}

// Fields that a livery does not name keep the defaults of `Livery`, such as white trim. The
// position in each list is what a variant selects, so reordering one repaints existing towers.
constexpr Livery kGlassLiveries[] = {{.wall = Navy, .accent = White, .glass = Sky},
                                     {.wall = Pine, .accent = White, .glass = Lerp(Teal, Ice, 0.45f)},
                                     {.wall = Slate, .accent = Orange, .glass = Lerp(Blue, Sky, 0.55f)},
                                     {.wall = Charcoal, .accent = Coral, .glass = Lerp(Lavender, Sky, 0.6f)}};
constexpr Livery kSteppedLiveries[] = {{.wall = Sand, .trim = Cream, .accent = Teal},
                                       {.wall = Peach, .trim = Cream, .accent = Maroon},
                                       {.wall = Silver, .accent = Gold}};
constexpr Livery kRoundLiveries[] = {{.wall = White, .accent = Red, .glass = Lerp(Sea, Sky, 0.4f)},
                                     {.wall = Lavender, .accent = Purple},
                                     {.wall = Cream, .accent = Orange, .glass = Lerp(Teal, Sky, 0.5f)}};
constexpr Livery kOfficeLiveries[] = {{.wall = Tan, .trim = Cream, .accent = Pine},
                                      {.wall = Brick, .trim = Cream, .accent = Navy},
                                      {.wall = Coral, .trim = Cream, .accent = Teal},
                                      {.wall = Slate, .accent = Gold, .glass = Sky}};
constexpr Livery kFlatsLiveries[] = {{.wall = Butter, .accent = Teal},
                                     {.wall = Mint, .accent = Coral},
                                     {.wall = Pink, .accent = Blue},
                                     {.wall = Peach, .accent = Green}};
constexpr Livery kHotelLiveries[] = {{.wall = Cream, .accent = Red}, {.wall = Ice, .accent = Blue}};

}  // namespace

FixturePtr Tower(TowerKind kind, int floors, int variant, EraType era) {
  const auto make = [&](const char* name, const auto& liveries, void (*build)(Facade&, int)) {
    // The packed number also seeds the panes and picks the neon of the future, so these vary with
    // the height; the livery follows the variant alone.
    return SharedBuilding(name, variant * kMostFloors + floors, era, WreckSize::Huge, Nth(liveries, variant),
                          [&](Facade& facade) { build(facade, floors); });
  };
  switch (kind) {
    case TowerKind::Glass:
      return make("Glass Tower", kGlassLiveries, GlassTower);
    case TowerKind::Stepped:
      return make("Stepped Tower", kSteppedLiveries, SteppedTower);
    case TowerKind::Round:
      return make("Round Tower", kRoundLiveries, RoundTower);
    case TowerKind::Office:
      return make("Office Tower", kOfficeLiveries, OfficeTower);
    case TowerKind::Flats:
      return make("Flats", kFlatsLiveries, Flats);
    case TowerKind::Hotel:
      // The last kind is built after the switch, so that each path returns a tower.
      break;
  }
  return make("Hotel", kHotelLiveries, Hotel);
}

}  // namespace vandrel
