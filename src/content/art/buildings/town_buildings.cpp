/*
 * Builds the shops, houses, bakery and town hall of a town. Each public function settles its
 * variant and livery, then passes `SharedBuilding` a function that adds solid blocks first and
 * dresses the walls afterwards. Wall parts are placed inside `OnWall` or `OnWalls`, where x runs
 * along the wall and z out of it; side 0 is the front. Many heights are plain numbers that fit
 * each other, so a changed storey or eaves height has to be followed through the roof, chimney and
 * porch.
 */
#include "content/art/buildings/town_buildings.h"

#include "content/art/buildings/facade.h"

namespace vandrel {
namespace {

using namespace Palette;

// What makes one shop differ from the next, besides its number of floors.
struct Trade {
  std::string_view sign;
  Livery livery;
};
constexpr Trade kTrades[] = {
    {"CAFE", {.wall = Coral, .trim = Cream, .accent = Pine}},
    {"BOOKS", {.wall = Butter, .accent = Navy}},
    {"PIZZA", {.wall = Cream, .accent = Red}},
    {"HATS", {.wall = Brick, .trim = Cream, .accent = Teal}},
    {"TOYS", {.wall = Sky, .accent = Orange, .glass = Slate}},
    {"SALT", {.wall = Mint, .accent = Maroon}},
    {"FRUIT", {.wall = Gold, .trim = Cream, .accent = Green}},
    {"RADIO", {.wall = Lavender, .accent = Purple}},
};

// Walls of sky blue get slate glass, since the default glass is itself mixed from sky blue and
// would hardly stand out.
constexpr Livery kHomes[] = {
    {.wall = Cream, .roof = Red, .accent = Teal},    {.wall = Sky, .roof = Slate, .accent = Yellow, .glass = Slate},
    {.wall = Butter, .roof = Brick, .accent = Blue}, {.wall = Pink, .roof = Maroon, .accent = Pine},
    {.wall = Peach, .roof = Teal, .accent = Red},    {.wall = Mint, .roof = Brown, .accent = Coral},
};

// Draws on the wall plane, so it must run inside `OnWall`. Its layers step outward from 0.02 to
// 0.1, and the sign starts at about 3.12, just above the awning.
void ShopFront(Facade& f, float width, std::string_view name) {
  f.b.marks.Panel({0, 1.6f, 0.02f}, {width - 0.6f, 3.2f}, kForward, f.livery.accent * 0.75f);
  for (float x : {-0.28f * width, 0.28f * width}) {
    f.b.detail.Panel({x, 1.45f, 0.05f}, {width * 0.3f + 0.24f, 1.94f}, kForward, f.livery.trim);
    f.b.marks.Panel({x, 1.45f, 0.08f}, {width * 0.3f, 1.7f}, kForward, GlowAtNight(Lerp(Sky, Ice, 0.5f)));
    for (int item = -1; item <= 1; ++item) {
      constexpr Color kWares[] = {Gold, Coral, Teal};
      // The outer wares are 0.6 tall and the middle one 0.45. All stand on y = 0.6, the lower edge
      // of the glass.
      const float tall = 0.45f + 0.15f * std::abs(item);
      f.b.detail.Panel({x + item * 0.9f, 0.6f + tall / 2, 0.1f}, {0.6f, tall}, kForward, kWares[item + 1]);
    }
  }
  f.Door(0, {1.3f, 2.15f});
  f.Awning({0, 3.05f}, width - 1);
  f.Sign(name, {0, 3.62f}, 0.62f, f.livery.accent * 0.8f, White);
}

// `foot` should lie inside the roof, so that the slope hides the flat bottom of the shaft.
void Chimney(Facade& f, Vec3 foot, float height) {
  f.b.bulk.Box(foot + kUp * (height / 2), {0.8f, height, 0.8f}, Brick);
  f.b.marks.Box(foot + kUp * height, {1, 0.2f, 1}, Concrete);
}

/// A block of a house with windows all round; the front's ground floor is left to the caller.
void Rooms(Facade& f, Vec2 footprint, int floors, Vec3 middle = kZero) {
  // Lower than `kStorey`. One floor makes a block 3.1 high and two make 6, and the callers' roofs
  // repeat those numbers as their eaves.
  constexpr float kHomeStorey = 2.9f;
  f.b.Block(middle, {footprint.x, floors * kHomeStorey + 0.2f, footprint.y}, f.livery.wall);
  f.b.detail.Box(middle + kUp * 0.2f, {footprint.x + 0.12f, 0.4f, footprint.y + 0.12f}, Concrete);
  for (int side = 0; side < 4; ++side) {
    f.b.OnWall(
        side, footprint,
        [&](float width) {
          // On the front this skips the ground floor, so a cottage of one floor gets no front
          // windows here.
          for (int floor = side == 0 ? 1 : 0; floor < floors; ++floor) {
            Facade::Bays(width, 2, [&](float x) { f.HouseWindow({x, floor * kHomeStorey + 1.65f}); });
          }
        },
        middle);
  }
}

void Cottage(Facade& f) {
  constexpr Vec2 kFootprint{9, 7};
  Rooms(f, kFootprint, 1);
  f.GableRoof({0, 3.1f, 0}, kFootprint, 2.7f);
  Chimney(f, {2.6f, 4, -1.2f}, 2.6f);
  f.b.OnWall(0, kFootprint, [&](float) {
    f.Door(0);
    for (float x : {-2.8f, 2.8f}) {
      f.HouseWindow({x, 1.65f}, {1.5f, 1.3f});
      // The shutters' inner edges are at 0.925 from the window's middle, just past its frame at
      // 0.89.
      for (float side : {-1.15f, 1.15f})
        f.b.detail.Panel({x + side, 1.65f, 0.05f}, {0.45f, 1.5f}, kForward, f.livery.accent);
    }
    // A dormer set 0.6 back from the front wall. Its lower part is buried in the slope, which has
    // risen to about 3.8 where the dormer's face stands, and its window begins above that.
    f.b.bulk.Box({0, 4.4f, -1.6f}, {1.8f, 1.4f, 2}, f.livery.wall);
    f.b.bulk.Extrude({0, 5.1f, -1.6f}, {{-1.25f, 0}, {1.25f, 0}, {0, 0.75f}}, 2.5f, f.livery.roof);
    // Moves the wall plane back to the dormer's face; without this the window would hang in front
    // of it.
    f.b.Placed({0, 0, -0.6f}, 0, [&] { f.FramedWindow({0, 4.5f}, {0.9f, 0.7f}); });
  });
}

void Villa(Facade& f) {
  constexpr Vec2 kFootprint{7.6f, 7.4f}, kGarage{3.8f, 6};
  // The house ends at -1.8 + 3.8 = 2 and the garage begins at 3.9 - 1.9 = 2, so they touch without
  // a gap. The garage's front stands 0.5 behind the house's.
  constexpr Vec3 kMiddle{-1.8f, 0, 0}, kGarageMiddle{3.9f, 0, 0.2f};
  Rooms(f, kFootprint, 2, kMiddle);
  f.HipRoof(kMiddle + kUp * 6, kFootprint, 2.2f);
  Chimney(f, {-3.8f, 6, -1}, 2.4f);
  f.b.OnWall(
      0, kFootprint,
      [&](float) {
        // Here x counts from the middle of the house, not from that of the whole villa; the small
        // gable two lines on shares this -1.9.
        f.Door(-1.9f);
        f.HouseWindow({1.6f, 1.6f}, {2.2f, 1.4f});
        f.b.bulk.Extrude({-1.9f, 2.55f, 0.5f}, {{-1.3f, 0}, {1.3f, 0}, {0, 0.7f}}, 1, f.livery.roof);
      },
      kMiddle);
  f.b.Block(kGarageMiddle, {kGarage.x, 2.9f, kGarage.y}, f.livery.wall * 0.94f);
  f.b.marks.Box(kGarageMiddle + kUp * 2.9f, {kGarage.x + 0.4f, 0.2f, kGarage.y + 0.4f}, f.livery.roof);
  f.b.OnWall(
      0, kGarage,
      [&](float) {
        f.Shutter(0, {2.8f, 2.2f}, Silver);
      },
      kGarageMiddle);
}

void GabledHouse(Facade& f) {
  constexpr Vec2 kFootprint{8, 7};
  Rooms(f, kFootprint, 2);
  f.GableRoof({0, 6, 0}, kFootprint, 3);
  Chimney(f, {-2.4f, 7, 1}, 2.8f);
  // The ridge runs along x, so these two sides carry the gables, and the window sits above the
  // eaves at 6.
  for (int side : {1, 3}) f.b.OnWall(side, kFootprint, [&](float) { f.FramedWindow({0, 7.1f}, {0.8f, 0.8f}); });
  f.b.OnWall(0, kFootprint, [&](float width) {
    f.Door(0);
    for (float x : {-2.5f, 2.5f}) f.HouseWindow({x, 1.6f});
    // Shifting the narrow top edge back by 0.85 lays it against the wall, which turns the taper
    // into a lean-to roof.
    f.b.bulk.Taper({0, 3.1f, 0.9f}, {width, 0.6f, 1.8f}, {0.9f, 0.05f}, f.livery.roof, {0, -0.85f});
    // Posts at -3.6, -1.2, 1.2 and 3.6 leave the door free and end at 2.8, where the roof above
    // them begins.
    f.b.marks.Box({-3.6f, 1.4f, 1.55f}, {0.18f, 2.8f, 0.18f}, f.livery.trim).Repeat(4, {2.4f, 0, 0});
  });
}

void ClockFace(Facade& f, float y) {
  // A lathe turns around the y axis, so the discs are tipped forward to face out of the wall.
  const Mat4 upright = Compose({0, y, 0}, Euler(90, 0, 0));
  f.b.marks.Lathe(kZero, {{1.9f, 0}, {1.9f, 0.15f}}, Gold, 12).Transform(upright);
  f.b.marks.Lathe(kZero, {{1.6f, 0.15f}, {1.6f, 0.22f}}, GlowAtNight(White), 12).Transform(upright);
  // Each hand is made pointing up with 0.1 of it below the centre, then turned about the centre of
  // the dial.
  for (auto [length, turn] : {std::pair{1.35f, 60.f}, {0.95f, -55.f}}) {
    f.b.marks.Panel({0, y + length / 2 - 0.1f, 0.3f}, {0.2f, length}, kForward, Charcoal)
        .Turn(Vec3(0, 0, turn), Vec3(0, y, 0));
  }
}

}  // namespace

FixturePtr Shop(int variant, EraType era) {
  // Reduced before it is used for anything, so variant 8 is the same building as 0. It must not be
  // negative, as the remainder would be too.
  variant %= std::ssize(kTrades);
  const Trade& trade = kTrades[variant];
  return SharedBuilding("Shop", variant, era, WreckSize::Large, trade.livery, [&](Facade& f) {
    // Even variants have two floors and an air conditioner, odd ones three floors and a gable.
    const int floors = 2 + variant % 2;
    const float height = floors * kStorey;
    f.b.Block(kZero, {kShopFootprint.x, height, kShopFootprint.y}, f.livery.wall);
    // Half a metre less across keeps the cornice to 0.03 past the side walls instead of 0.28; the
    // front and back keep the full projection.
    f.FlatRoof(kShopFootprint - Vec2(0.5f, 0), height);
    // Set back so that it stays 0.15 inside the front wall, where the shop front goes, and shows
    // 0.05 at the back.
    f.b.detail.Box({0, 0.25f, -0.1f}, {kShopFootprint.x + 0.08f, 0.5f, kShopFootprint.y - 0.1f}, f.livery.wall * 0.75f);
    for (int side = 0; side < 4; ++side) {
      f.b.OnWall(side, kShopFootprint, [&](float width) {
        if (side == 0) ShopFront(f, width, trade.sign);
        for (int floor = side == 0 ? 1 : 0; floor < floors; ++floor) {
          Facade::Bays(width - 1, side == 0 ? 4 : 2, [&](float x) {
            const Vec2 at{x, floor * kStorey + 1.7f};
            // With the front's lower windows the sill ends at about 4.17 on the first floor, just
            // above the shop sign's top at 4.12.
            side == 0 ? f.HouseWindow(at, {1.3f, 1.1f}) : f.FramedWindow(at, {1.8f, 1.3f});
          });
        }
      });
    }
    if (floors == 2) return f.AirConditioner({3.5f, height, 3});
    f.GableRoof(kUp * height, {kShopFootprint.x - 1.2f, kShopFootprint.y - 1.2f}, 2.6f);
  });
}

FixturePtr Bakery(EraType era) {
  return SharedBuilding(
      "Bakery", 0, era, WreckSize::Large, {.wall = Cream, .roof = Tan, .accent = Fawn}, [](Facade& f) {
        constexpr Vec2 kFootprint{11, 9};
        constexpr float kHeight = 5;
        f.b.Block(kZero, {kFootprint.x, kHeight, kFootprint.y}, f.livery.wall);
        f.FlatRoof(kFootprint, kHeight);
        f.b.OnWall(0, kFootprint, [&](float width) { ShopFront(f, width, "BAKERY"); });
        for (int side = 1; side < 4; ++side) {
          f.b.OnWall(side, kFootprint, [&](float width) {
            Facade::Bays(width, 2, [&](float x) { f.HouseWindow({x, 1.8f}, {2, 1.5f}); });
          });
        }
        f.b.SolidHull([](Model& loaf) {
          // The narrow sections are the pale slashes in its crust.
          std::vector<Section> sections;
          // Every x must stay within 4.5, or the root below is taken of a negative number. At 4.4
          // the girth has shrunk from 1.7 to about 0.43, which rounds the ends.
          for (float x : {-4.4f, -3.7f, -2.3f, -1.8f, -0.25f, 0.25f, 1.8f, 2.3f, 3.7f, 4.4f}) {
            const float girth = 1.7f * std::sqrt(1 - std::pow(std::abs(x) / 4.5f, 3.f));
            sections.push_back(
                {{x, kHeight + 1.3f, 1.5f}, Vec2(girth), sections.size() % 2 || std::abs(x) > 3 ? Fawn : Butter});
          }
          // Tan covers the sides and underside, so the slashes show only on top.
          loaf.Loft(sections, Fawn).Paint(Tan, [](Vec3, Vec3 normal) { return normal.y < 0.3f; });
        });
        Chimney(f, {4, kHeight, -3}, 2.5f);
      });
}

FixturePtr TownHall(EraType era) {
  return SharedBuilding(
      "Town Hall", 0, era, WreckSize::Huge, {.wall = Brick, .trim = Cream, .roof = Teal, .accent = Pine},
      [](Facade& f) {
        constexpr Vec2 kFootprint{30, 13}, kTower{6, 6};
        constexpr float kEaves = 9, kTowerTop = 23;
        f.b.Block(kZero, {kFootprint.x, kEaves, kFootprint.y}, f.livery.wall);
        f.Band(kFootprint, 0.4f, 0.8f, Concrete);
        f.Band(kFootprint, 4.5f, 0.3f, f.livery.trim);
        f.HipRoof(kUp * kEaves, kFootprint, 3.6f);
        f.b.OnWalls(kFootprint, [&](float width) {
          Facade::Bays(width - 1, RoundToInt(width / 3.4f), [&](float x) {
            for (float y : {2.5f, 6.6f}) {
              // Leaves out the lower window in the middle. The long walls have 9 bays with one at
              // x = 0; the short ones have 4 and lose none.
              if (std::abs(x) > 1 || y > 4) f.HouseWindow({x, y}, {1.5f, 2.3f});
            }
          });
          f.b.marks.Box({width / 2 - 0.2f, kEaves / 2, -0.2f}, {0.8f, kEaves, 0.8f}, f.livery.trim);
        });
        f.b.OnWall(0, kFootprint, [&](float) { f.Door(0, {2.2f, 3.2f}); });

        // The porch's middle in z, 8. Its beam is 3.2 deep and so starts 0.1 inside the front
        // wall, which leaves no gap.
        const float porch = kFootprint.y / 2 + 1.5f;
        for (float x : {-4.8f, -1.7f, 1.7f, 4.8f}) {
          f.b.Solid(f.b.bulk.Lathe({x, 0, porch + 0.9f},
                                   {{0.62f, 0}, {0.62f, 0.4f}, {0.45f, 0.5f}, {0.38f, 7.3f}, {0.6f, 7.7f}},
                                   f.livery.trim));
        }
        // Rests on the columns at 7.7 and ends at 9, the eaves, where the gable starts.
        f.b.Block({0, 7.7f, porch}, {11.4f, 1.3f, 3.2f}, f.livery.trim);
        f.b.SolidHull([&](Model& gable) {
          // Runs far enough back to sink into the main roof.
          gable.Extrude({0, kEaves, porch - 2}, {{-6.2f, 0}, {6.2f, 0}, {0, 2.6f}}, 7.6f, f.livery.trim)
              .Paint(f.livery.roof, [](Vec3, Vec3 normal) { return normal.y > 0.1f; });
        });
        // The beam's front face; 8.35 is the middle of its height.
        f.b.Placed({0, 0, porch + 1.6f}, 0, [&] { f.Sign("TOWN HALL", {0, 8.35f}, 0.7f, f.livery.accent, Cream); });

        // Starts at the eaves and passes through the roof, which tops out near 12.7, below the
        // tower's windows.
        f.b.Block(kUp * kEaves, {kTower.x, kTowerTop - kEaves, kTower.y}, f.livery.wall);
        f.Band(kTower, 17.5f, 0.4f, f.livery.trim);
        f.b.OnWalls(kTower, [&](float) {
          ClockFace(f, 20.2f);
          f.FramedWindow({0, 15}, {1.2f, 2.4f});
        });
        f.HipRoof(kUp * kTowerTop, kTower, 6.5f);
        // The spire ends at about 29.6, so the ball at 30 with a radius of 0.55 covers its tip.
        f.b.marks.Ball(kUp * (kTowerTop + 7), 0.55f, Gold, 6);
      });
}

FixturePtr House(int variant, EraType era) {
  constexpr void (*kKinds[])(Facade&) = {Cottage, Villa, GabledHouse};
  variant %= std::ssize(kHomes);
  // The reduced variant picks both colours and kind, so a livery always comes with the same kind
  // of house.
  return SharedBuilding("House", variant, era, WreckSize::Large, kHomes[variant], Nth(kKinds, variant));
}

}  // namespace vandrel
