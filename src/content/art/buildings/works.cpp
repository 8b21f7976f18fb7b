/*
 * Builds the buildings and machines of the works, and two moving parts, out of simple shapes. Most
 * functions pass a recipe to SharedBuilding or SharedFixture, and the recipe fills a Facade or a
 * FixtureBuilder. The two functions that return a Mesh model their part around the origin instead,
 * so that it can turn at the hub constant in the header, which the matching fixture reads too.
 * Fixtures stand on y = 0 and face +z. Flat details lie a few centimetres off the wall behind
 * them, since faces in the same plane would flicker.
 */
#include "content/art/buildings/works.h"

#include "content/art/buildings/facade.h"

namespace vandrel {
namespace {

using namespace Palette;

/// A round shaft in bands of two colours.
void StripedShaft(Facade& f, Vec3 foot, float height, Vec2 radii, int bands, Color first, Color second) {
  // A shaft of n bands needs n + 1 sections, one for each end and each seam. The cast keeps the
  // division in floats; in integers, `along` would stay 0 until the last section. With 5 bands
  // over 17 m the sections lie 3.4 m apart, and the sixth, being odd, takes the second colour.
  f.b.SolidHull([&](Model& shaft) {
    std::vector<Section> sections;
    for (int band = 0; band <= bands; ++band) {
      const float along = static_cast<float>(band) / bands;
      sections.push_back(
          {foot + kUp * (height * along), Vec2(Lerp(radii.x, radii.y, along)), band % 2 ? second : first});
    }
    shaft.Loft(sections, first, 10);
  });
}

/// A square girder with a zigzag of braces on each side, from the origin up.
Piece Truss(Model& model, float length, float width, Color color) {
  // Picks the whole number of bays that brings each nearest to 1.3 widths, then stretches them to
  // fill the length exactly. The crane's jib, 29 m by 1.3 m, gives 17.2, so 17 bays of 1.71 m. The
  // length must be well above 0.65 widths, since zero bays would make `bay` infinite.
  const int bays = RoundToInt(length / width / 1.3f);
  const float half = width / 2, bay = length / bays;
  return model
      .Group([&] {
        // Models one corner post and the braces of one face; the four quarter turns about y below
        // complete the square.
        model.Tube({half, 0, half}, {half, length, half}, 0.13f, 0.13f, color, 3);
        for (int i = 0; i < bays; ++i) {
          // `from` changes sides with each bay and `to` lies opposite, so a brace starts where the
          // last one ended and the zigzag has no gaps.
          const Vec3 from{i % 2 ? half : -half, i * bay, half}, to{-from.x, from.y + bay, half}, thick = kUp * 0.12f;
          // Drawn facing both ways, because the far faces are seen from behind through the open
          // girder.
          for (Vec3 outward : {kForward, kBack})
            model.Polygon({from - thick, to - thick, to + thick, from + thick}, outward, color);
        }
      })
      .Repeat(4, Compose(kZero, Euler(0, 90, 0)));
}

}  // namespace

FixturePtr Barn(EraType era) {
  return SharedBuilding("Barn", 0, era, WreckSize::Large, {.wall = Red * 0.88f, .roof = Slate}, [](Facade& f) {
    constexpr Vec2 kFootprint{12, 14};
    f.b.Block(kZero, {kFootprint.x, 5, kFootprint.y}, f.livery.wall);
    f.b.SolidHull([&](Model& roof) {
      // The gable outline sits on the 5 m walls and reaches 9.8 m at the ridge. The covering is
      // drawn for one half and mirrored, and is 1 m longer than the barn, so it overhangs each
      // gable by half a metre. Painting by normal gives the roof colour to what faces up and
      // leaves the edges and undersides in the trim colour.
      roof.Extrude(kUp * 5, {{-6, 0}, {6, 0}, {4, 3.2f}, {0, 4.8f}, {-4, 3.2f}}, kFootprint.y, f.livery.wall);
      roof.Extrude(kUp * 5, {{0, 4.8f}, {4, 3.2f}, {6.3f, -0.5f}, {6.7f, -0.3f}, {4.25f, 3.55f}, {0, 5.2f}},
                   kFootprint.y + 1, f.livery.trim)
          .Paint(f.livery.roof, [](Vec3, Vec3 normal) { return normal.y > 0.1f; })
          .Mirror();
    });
    for (int side = 0; side < 4; ++side) {
      f.b.OnWall(side, kFootprint, [&](float width) {
        // One post at the end of each wall is enough: four walls give four corners.
        f.b.marks.Box({width / 2, 2.5f, 0}, {0.4f, 5, 0.4f}, f.livery.trim);
        // Odd sides are the long walls under the eaves and get windows. The return keeps the doors
        // below for the gable ends.
        if (side % 2) return Facade::Bays(width, 3, [&](float x) { f.HouseWindow({x, 2.6f}); });
        f.b.marks.Panel({0, 2.2f, 0.04f}, {5.5f, 4.4f}, kForward, f.livery.trim);
        f.b.marks.Panel({1.3f, 2.1f, 0.08f}, {2.3f, 4}, kForward, Maroon).Mirror();
        // Two crossed braces on one door leaf, mirrored onto the other. A leaf of 2.3 by 4 m has a
        // diagonal of 4.6 m at about 30 degrees, so 4.5 m at 28 degrees runs almost from corner to
        // corner. Change these along with the leaf.
        for (float turn : {-28.f, 28.f})
          f.b.detail.Panel({1.3f, 2.1f, 0.1f}, {0.22f, 4.5f}, kForward, f.livery.trim).Turn(Vec3(0, 0, turn)).Mirror();
        f.HouseWindow({0, 6.8f}, {1.7f, 1.7f});
      });
    }
  });
}

FixturePtr Silo(EraType era) {
  return SharedBuilding("Silo", 0, era, WreckSize::Large, {.wall = Silver}, [](Facade& f) {
    StripedShaft(f, kZero, 12, {2.6f, 2.6f}, 6, f.livery.wall, f.livery.wall * 0.9f);
    f.b.SolidHull([&](Model& dome) {
      // Starts 0.35 m wider than the shaft, which hides the joint under a rim.
      dome.Lathe(kUp * 12, {{2.95f, 0}, {2.4f, 1.3f}, {1.3f, 2.1f}, {0, 2.4f}}, f.livery.accent, 10);
    });
  });
}

FixturePtr Windmill(EraType era) {
  return SharedBuilding("Windmill", 0, era, WreckSize::Large, {.roof = Brown, .accent = Blue}, [](Facade& f) {
    f.b.SolidHull([&](Model& mill) {
      mill.Lathe(kZero, {{3.8f, 0}, {3.7f, 2.6f}}, Concrete);
      mill.Lathe(kZero, {{3.5f, 2.6f}, {2.4f, 10}}, f.livery.wall);
      mill.Lathe(kZero, {{2.9f, 10}, {2.4f, 12}, {0, 13.6f}}, f.livery.roof);
    });
    // The axle ends exactly at the hub, where the sails are mounted.
    f.b.marks.Tube({0, kWindmillHub.y, 0}, kWindmillHub, 0.35f, 0.3f, DarkBrown);
    f.b.OnWall(0, Vec2(7), [&](float) { f.Door(0); });
    // The tower narrows from 3.5 to 2.4 m in radius between y = 2.6 and 10, so at y = 6 it
    // measures about 3 m. The 5.7 m square puts the windows 2.85 m from the axis, close to that;
    // moving them up or down calls for another square.
    f.b.OnWalls(Vec2(5.7f), [&](float) { f.FramedWindow({0, 6}, {0.8f, 1.1f}); });
  });
}

Mesh WindmillSails() {
  Model sails;
  sails
      .Group([&] {
        // The spar runs from the hub out to 7.2 m. With the hub at 11 m, the tips pass 3.8 m above
        // the ground, which limits how long it can grow. The four slats end at 7.08 m, just short
        // of the tip.
        sails.Box({0, 3.6f, 0}, {0.25f, 7.2f, 0.2f}, DarkBrown);
        sails.Box({0.9f, 2.4f, 0}, {1.6f, 1.2f, 0.08f}, White).Repeat(4, {0, 1.36f, 0});
      })
      .Repeat(4, Compose(kZero, Euler(0, 0, 90)));
  return sails.Build();
}

FixturePtr BucketWheelDigger() {
  return SharedFixture("Bucket-wheel Digger", WreckSize::Large, [](FixtureBuilder& b) {
    for (float x : {-1.5f, 1.5f}) {
      // Block is given the middle of its foot and Box its centre, so heights read differently in
      // the two: this track spans y = 0 to 0.9, and the box on the next line is centred at half
      // that.
      b.Block({x, 0, 0}, {1, 0.9f, 5.2f}, Charcoal);
      b.marks.Box({x, 0.45f, 0}, {1.04f, 0.14f, 5.24f}, Grey);
    }
    b.Block({0, 0.9f, -0.3f}, {3.4f, 1.5f, 4}, Yellow);
    b.Block({0, 2.4f, -1.9f}, {2.6f, 1, 1.2f}, Slate);
    b.Block({-0.6f, 2.4f, 0.4f}, {1.6f, 1.5f, 1.6f}, White);
    b.marks.Box({-0.6f, 3.25f, 1.21f}, {1.3f, 0.6f, 0.05f}, Slate * 0.62f);
    b.marks.Box({-1.41f, 3.25f, 0.4f}, {0.05f, 0.6f, 1.2f}, Slate * 0.62f);
    // The boom runs 0.8 m to the right of the wheel's plane. With a radius of 0.24 at its end, its
    // inner side stays at x = 0.56, clear of the bucket lips, which reach x = 0.36. The axle below
    // bridges that gap.
    b.bulk.Tube({0.8f, 2.6f, 0.6f}, kBucketWheelHub + Vec3(0.8f, 0, -0.3f), 0.32f, 0.24f, Yellow, 6);
    b.bulk.Tube({0.8f, 3.5f, -1.6f}, kBucketWheelHub + Vec3(0.8f, 0.4f, -0.3f), 0.05f, 0.05f, Charcoal, 3);
    b.marks.Box({0.8f, 3.9f, -1.6f}, {0.2f, 1, 0.2f}, Yellow);
    b.marks.Tube(kBucketWheelHub + kRight * 0.2f, kBucketWheelHub + kRight * 0.9f, 0.18f, 0.18f, Grey, 6);
  });
}

Mesh BucketWheel() {
  constexpr float kRadius = 1.9f;
  constexpr int kBuckets = 8;
  Model wheel;
  wheel.Tube({-0.25f, 0, 0}, {0.25f, 0, 0}, 0.35f, 0.35f, Grey, 8);
  // The quarter turn about z stands the ring up around the x axis, about which the wheel spins.
  wheel.Ring(kZero, kRadius - 0.2f, 0.16f, Orange, 16).Transform(Compose(kZero, Euler(0, 0, 90)));
  wheel
      .Group([&] {
        // The spoke spans 0.2 to 1.7 m from the centre, so it starts inside the hub drum and ends
        // in the ring.
        wheel.Box({0, kRadius * 0.5f, 0}, {0.12f, kRadius - 0.4f, 0.14f}, Orange);
        wheel.Taper({0, kRadius, 0.15f}, {0.7f, 0.55f, 0.6f}, {1.2f, 1.3f}, Charcoal);
        // The lip's outer edge lies about 2.25 m from the axle, and the hub is 2.3 m up, so a
        // turning bucket clears level ground by some 5 cm. A larger kRadius needs a higher hub.
        wheel.Box({0, kRadius + 0.28f, 0.38f}, {0.72f, 0.06f, 0.1f}, Silver);
      })
      .Repeat(kBuckets, Compose(kZero, Euler(360.f / kBuckets, 0, 0)));
  return wheel.Build();
}

FixturePtr CoolingTower(EraType era) {
  return SharedBuilding("Cooling Tower", 0, era, WreckSize::Huge, {.wall = Silver}, [](Facade& f) {
    constexpr int kSides = 14;
    constexpr float kTop = kCoolingTowerHeight;
    // Built in three hulls, because a single convex one over the full height would bridge the
    // narrow waist. From y = 10 upwards each piece starts at the radius and height where the one
    // below ends, and the shared kSides makes their facets line up; change such values in pairs.
    f.b.SolidHull([&](Model& skirt) {
      skirt.Lathe(kZero, {{10, 0}, {9.5f, 2}}, Grey, kSides);
      skirt.Lathe(kZero, {{9.7f, 2}, {7.6f, 10}}, f.livery.wall, kSides);
    });
    f.b.SolidHull([&](Model& waist) { waist.Lathe(kZero, {{7.6f, 10}, {6.4f, 17}, {6, 23}}, f.livery.wall, kSides); });
    f.b.SolidHull([&](Model& lip) {
      lip.Lathe(kZero, {{6, 23}, {6.15f, 25.5f}}, f.livery.accent, kSides);
      lip.Lathe(kZero, {{6.15f, 25.5f}, {6.4f, 27.5f}}, f.livery.trim, kSides);
      lip.Lathe(kZero, {{6.4f, 27.5f}, {6.8f, kTop}}, f.livery.accent, kSides);
    });
    // A dark disc just above the rim passes for the open mouth, so the tower needs no inside.
    f.b.marks.Lathe(kZero, {{6.1f, kTop + 0.06f}, {0, kTop + 0.06f}}, Charcoal, kSides);
  });
}

FixturePtr TurbineHall(EraType era) {
  return SharedBuilding(
      "Turbine Hall", 0, era, WreckSize::Huge, {.wall = Brick, .trim = Concrete, .accent = Yellow}, [](Facade& f) {
        constexpr Vec2 kFootprint{22, 12};
        constexpr float kHeight = 11;
        f.b.Block(kZero, {kFootprint.x, kHeight, kFootprint.y}, f.livery.wall);
        f.FlatRoof(kFootprint, kHeight);
        f.Band(kFootprint, 0.5f, 1, Grey, 0.04f);
        f.b.OnWalls(kFootprint, [&](float width) {
          // Aims at a window for every 4 m of wall: the 12 m sides get three.
          Facade::Bays(width - 1, RoundToInt(width / 4), [&](float x) { f.HouseWindow({x, 6}, {2, 3.4f}); });
        });
        f.b.OnWall(0, kFootprint, [&](float) {
          f.Shutter(0, {5, 3.4f}, Slate);
          f.Door(-6);
          f.Sign("POWER", {0, 9.1f}, 1.2f, Charcoal, Yellow);
        });
        // The chimneys stand on the roof, so their tops are at 11 + 18 = 29 m.
        for (float x : {-7.f, 7.f}) StripedShaft(f, {x, kHeight, -2}, 18, {1.5f, 1}, 6, White, Red);
      });
}

FixturePtr StorageTank(EraType era) {
  return SharedBuilding("Storage Tank", 0, era, WreckSize::Large, {.wall = White, .accent = Orange}, [](Facade& f) {
    StripedShaft(f, kZero, 4.8f, {3, 3}, 3, f.livery.wall, f.livery.accent);
    f.b.bulk.Lathe(kUp * 4.8f, {{3.2f, 0}, {0.5f, 0.6f}, {0.5f, 1}}, Silver, 10);
    // The pipe climbs beside the tank and ends on its axis at y = 5.6, inside the lid's neck,
    // which spans 5.4 to 5.8; the open end is therefore hidden.
    f.b.detail.Loft({{{3.4f, 0, 0}, Vec2(0.2f)}, {{3.4f, 5.4f, 0}, Vec2(0.2f)}, {{0, 5.6f, 0}, Vec2(0.2f)}}, Yellow, 5);
  });
}

FixturePtr Warehouse(int variant, EraType era) {
  constexpr Livery kLiveries[] = {{.wall = Teal, .roof = Silver, .accent = Gold},
                                  {.wall = Brick, .trim = Cream, .roof = Slate, .accent = Navy}};
  // Even and odd variants differ in livery and sign, so the parity is enough to tell the shared
  // buildings apart. Anything else that comes to depend on `variant` must go into this argument
  // too.
  return SharedBuilding("Warehouse", variant % 2, era, WreckSize::Large, Nth(kLiveries, variant), [&](Facade& f) {
    constexpr Vec2 kFootprint{18, 14};
    f.b.Block(kZero, {kFootprint.x, 7, kFootprint.y}, f.livery.wall);
    f.Band(kFootprint, 0.4f, 0.8f, Concrete, 0.04f);
    f.GableRoof(kUp * 7, kFootprint, 2.6f);
    for (int side = 0; side < 4; ++side) {
      f.b.OnWall(side, kFootprint, [&](float width) {
        Facade::Bays(width, 12, [&](float x) {
          // The ribs fill the wall from y = 0.8, the top of the concrete band, to the eaves at 7.
          f.b.detail.Panel({x, 3.9f, 0.02f}, {0.14f, 6.2f}, kForward, f.livery.wall * 0.85f);
        });
        if (side % 2) return Facade::Bays(width - 2, 3, [&](float x) { f.FramedWindow({x, 5}, {2.6f, 1.2f}); });
        for (float x : {-4.5f, 4.5f}) f.Shutter(x, {5, 4.2f}, f.livery.accent);
        f.Sign(variant % 2 ? "CARGO" : "FISH", {0, 5.6f}, 1, Navy, White);
      });
    }
  });
}

FixturePtr Lighthouse(EraType era) {
  return SharedBuilding("Lighthouse", 0, era, WreckSize::Huge, {.wall = White}, [](Facade& f) {
    constexpr float kGallery = 17;
    StripedShaft(f, kZero, kGallery, {3, 1.8f}, 5, f.livery.wall, f.livery.accent);
    // Begins 0.6 m below the gallery floor and slightly wider than the shaft's top, 1.9 m against
    // 1.8, so that it wraps the joint.
    f.b.Solid(f.b.bulk.Lathe(kUp * kGallery, {{1.9f, -0.6f}, {3, 0}, {3, 0.35f}}, Charcoal, 10));
    f.b.Solid(f.b.bulk.Lathe(kUp * kGallery, {{1.5f, 0.35f}, {1.5f, 2.8f}}, Glow(Butter)));
    f.b.bulk.Lathe(kUp * kGallery, {{2.1f, 2.8f}, {0, 4.6f}}, f.livery.accent);
    f.b.OnWall(0, Vec2(5.95f), [&](float) { f.Door(0); });
  });
}

FixturePtr Crane(float height, Color color) {
  // The key holds both things the recipe depends on. Were one left out, cranes that differ in it
  // would share a key.
  return SharedFixture("Crane", fmt::format("{}/{}", height, color.ToHsv()), WreckSize::Huge, [=](FixtureBuilder& b) {
    constexpr float kJib = 22, kTail = 7, kHook = 16, kDrop = 7;
    b.Block(kZero, {4, 1, 4}, Concrete);
    b.Solid(Truss(b.bulk, height, 1.8f, color));
    // Truss builds upwards, so a quarter turn about x lays the jib along +z, from the tail at -7
    // to the tip at 22. Lifted by 0.6 m with a half width of 0.65, it sinks 5 cm into the mast's
    // head and leaves no gap.
    b.Solid(Truss(b.bulk, kJib + kTail, 1.3f, color).Transform(Compose({0, height + 0.6f, -kTail}, Euler(90, 0, 0))));
    b.Block({0, height - 1.2f, 1.2f - kTail}, {2, 2, 2.6f}, Grey);
    b.Block({1.7f, height - 2.2f, 0.5f}, {1.7f, 2, 2.2f}, White);
    b.marks.Box({1.75f, height - 1, 0.9f}, {1.7f, 0.9f, 1.5f}, GlowAtNight(Sky));
    const Vec3 peak{0, height + 5, 0};
    b.bulk.Tube(kUp * height, peak, 0.6f, 0.12f, color, 4);
    for (float z : {kHook, -kTail}) b.marks.Tube(peak, {0, height + 1.2f, z}, 0.06f, 0.06f, Charcoal, 3);
    b.marks.Tube({0, height, kHook}, {0, height - kDrop, kHook}, 0.06f, 0.06f, Charcoal, 3);
    // The beam's top meets the end of the rope, 7 m below the mast's head. Its underside is at
    // height - 7.5, so a crane must be taller than that for the load to hang free.
    b.Block({0, height - kDrop - 0.5f, kHook}, {5, 0.5f, 0.5f}, Red);
  });
}

FixturePtr BuildingFrame() {
  return SharedFixture("Building Frame", WreckSize::Huge, [](FixtureBuilder& b) {
    constexpr int kFloors = 4;
    for (float x : {-7.5f, 0.f, 7.5f}) {
      // The columns at x = 0 and -7.5 rise 2.4 m past the top slab. Those on the right stop level
      // with it, where no slab has been laid.
      for (float z : {-5.5f, 5.5f}) b.Block({x, 0, z}, {0.55f, kFloors * kStorey + (x > 0 ? 0 : 2.4f), 0.55f}, Brick);
    }
    for (int floor = 1; floor <= kFloors; ++floor) {
      const bool half = floor == kFloors;
      // The slab's top, not its underside, lies at floor * kStorey. The fourth one covers just the
      // left half, x = -8 to 0.
      b.Block({half ? -4 : 0, floor * kStorey - 0.35f, 0}, {half ? 8 : 16, 0.35f, 12}, Concrete);
      b.marks.Box({half ? -4 : 0, floor * kStorey + 0.9f, 5.9f}, {half ? 8 : 16, 0.12f, 0.08f}, Yellow);
    }
    // The core stops 5 cm short of the third slab's underside, so their faces don't coincide.
    b.Block({-4, 0, -3}, {5, 3 * kStorey - 0.4f, 4.4f}, Concrete * 0.9f);
    b.marks.Box({3.75f, 2 * kStorey + 1.4f, -5.8f}, {7, 2.8f, 0.08f}, Green);
  });
}

FixturePtr Hangar(EraType era) {
  return SharedBuilding(
      "Hangar", 0, era, WreckSize::Large, {.wall = Cream, .roof = Silver, .accent = Orange}, [](Facade& f) {
        constexpr Vec2 kFootprint{22, 18};
        std::vector<Vec2> arch;
        // Nine points, 22.5 degrees apart, trace half an ellipse from x = 11 over the crown at 9 m
        // to x = -11.
        for (int step = 0; step <= 8; ++step)
          arch.push_back({std::cos(step * kPi / 8) * kFootprint.x / 2, std::sin(step * kPi / 8) * 9});
        f.b.SolidHull([&](Model& shell) {
          shell.Extrude(kZero, arch, kFootprint.y, f.livery.wall).Paint(f.livery.roof, [](Vec3, Vec3 normal) {
            return normal.y > 0.1f;
          });
        });
        // The ribs are scaled up slightly to stand out from the shell. Scaling about the origin
        // keeps their feet on the ground.
        f.b.marks.Extrude({0, 0, -8}, arch, 1, f.livery.accent).Scale({1.02f, 1.025f, 1}, kZero).Repeat(3, {0, 0, 8});
        for (int side : {0, 2}) {
          f.b.OnWall(side, kFootprint, [&](float) {
            // At the door's edges, x = 7, the arch is still about 6.8 m high, so 5.4 m fits
            // beneath it.
            f.Shutter(0, {14, 5.4f}, Slate);
            f.Sign("AIR", {0, 7}, 1.1f, f.livery.accent, White);
          });
        }
      });
}

FixturePtr ControlTower(EraType era) {
  return SharedBuilding("Control Tower", 0, era, WreckSize::Huge, {.wall = White}, [](Facade& f) {
    constexpr Vec2 kBase{9, 7};
    f.b.Block(kZero, {kBase.x, 3.6f, kBase.y}, f.livery.wall);
    f.FlatRoof(kBase, 3.6f);
    f.b.OnWalls(kBase, [&](float width) {
      f.Door(0);
      for (float x : {-0.3f * width, 0.3f * width}) f.FramedWindow({x, 1.7f}, {1.5f, 1.2f});
    });
    // The shaft starts on the base's roof and ends at 3.6 + 11 = 14.6 m, the height from which the
    // cab is built. Change these together.
    StripedShaft(f, kUp * 3.6f, 11, {2, 1.7f}, 5, f.livery.wall, f.livery.accent);
    f.b.SolidHull([&](Model& cab) {
      cab.Lathe(kUp * 14.6f, {{1.8f, 0}, {3.4f, 1.2f}}, f.livery.wall);
      cab.Lathe(kUp * 14.6f, {{3.2f, 1.2f}, {3.9f, 3.4f}}, GlowAtNight(Sky)).Mottle(0.08f);
      cab.Lathe(kUp * 14.6f, {{4.3f, 3.4f}, {4.1f, 3.9f}}, f.livery.accent);
    });
    f.Mast({2, 18.5f, 0}, 4);
  });
}

FixturePtr Grandstand(int variant, int count, float radius, EraType era) {
  constexpr Livery kLiveries[] = {{.wall = Sand, .trim = Cream, .accent = Red},
                                  {.wall = Sand, .trim = Cream, .accent = Blue}};
  return SharedBuilding("Grandstand", variant % 2, era, WreckSize::Large, Nth(kLiveries, variant), [=](Facade& f) {
    constexpr int kTiers = 6;
    constexpr float kTread = 1.4f, kRise = 1.1f, kFront = 1.6f, kDepth = kTiers * kTread,
                    kTop = kFront + kTiers * kRise;
    // The width a stand needs for each metre of distance from the ring's centre, if `count` of
    // them are to close the ring. With 12 stands at 30 m it is 0.536, so the front is 16.1 m wide.
    // `count` must be at least 3, as the tangent has no usable value below that.
    const float wedge = 2 * std::tan(kPi / count);
    // Everything bent by this is modelled with x from -0.5 to 0.5. The centre lies at z = radius,
    // so the further back a point is, the wider it spreads: in the same example the back, at z =
    // -9, is 20.9 m wide.
    const auto fan = [=](Vec3 at) { return Vec3(at.x * (radius - at.z) * wedge, at.y, at.z); };
    // The side outline as (z, y), beginning at the foot of the back wall. Each tier adds a riser
    // and a tread, and the last two points raise a parapet 0.6 m thick. The order matters, as the
    // points join up in turn.
    std::vector<Vec2> steps{{-kDepth - 0.6f, 0}, {0, 0}};
    for (int tier = 0; tier < kTiers; ++tier) {
      const float y = kFront + tier * kRise, z = -tier * kTread;
      steps.insert(steps.end(), {{z, y}, {z - kTread, y}});
      // The bench stands at the back of its tread and leaves 0.75 m to walk in front. Covering
      // 0.84 of the width, it keeps an aisle at both ends. It must be bent like the steps to stay
      // on them.
      f.b.marks.Box({0, y + 0.15f, z - kTread + 0.35f}, {0.84f, 0.3f, 0.6f}, tier % 2 ? f.livery.trim : f.livery.accent)
          .Bend(fan);
    }
    steps.insert(steps.end(), {{-kDepth, kTop}, {-kDepth - 0.6f, kTop}});
    f.b.SolidHull([&](Model& stand) { stand.Profile(kZero, steps, 1, f.livery.wall).Bend(fan); });
    f.b.marks.Panel({0, 0.85f, 0.06f}, {radius * wedge - 1, 1}, kForward, f.livery.accent);
    // Turned round at the back wall, so that what follows is drawn as on a front. The width
    // repeats the fan's formula at that depth.
    f.b.Placed({0, 0, -kDepth - 0.6f}, 180, [&] {
      const float width = (radius + kDepth + 0.6f) * wedge;
      for (float y : {4.3f, kTop}) f.b.marks.Box({0, y, 0}, {width, 0.4f, 0.5f}, f.livery.trim);
      Facade::Bays(width, 4, [&](float x) {
        for (auto [y, tall] : {std::pair{0.f, 3.5f}, {5.f, 2.4f}}) {
          f.b.marks.Polygon({{x - 1, y, 0.07f},
                             {x + 1, y, 0.07f},
                             {x + 1, y + tall - 0.8f, 0.07f},
                             {x + 0.5f, y + tall, 0.07f},
                             {x - 0.5f, y + tall, 0.07f},
                             {x - 1, y + tall - 0.8f, 0.07f}},
                            kForward, GlowAtNight(Slate * 0.8f));
        }
      });
      f.b.marks.Tube(kUp * kTop, kUp * (kTop + 4), 0.08f, 0.06f, White, 3);
      f.b.marks.Extrude(kUp * (kTop + 3.3f), {{0, -0.65f}, {2.4f, 0}, {0, 0.65f}}, 0.05f, f.livery.accent);
    });
  });
}

FixturePtr ArenaArch(EraType era) {
  return SharedBuilding(
      "Arena Arch", 0, era, WreckSize::Huge, {.wall = Sand, .trim = Cream, .roof = Red}, [](Facade& f) {
        for (float x : {-7.f, 7.f}) {
          f.b.Block({x, 0, 0}, {3, 13, 3}, f.livery.wall);
          f.b.marks.Box({x, 0.6f, 0}, {3.3f, 1.2f, 3.3f}, f.livery.trim);
          f.b.marks.Box({x, 5.5f, 0}, {1.4f, 6, 3.15f}, f.livery.accent);
          f.HipRoof({x, 13, 0}, {3, 3}, 2.5f);
        }
        // The towers' inner faces are at x = -5.5 and 5.5, so the 11 m lintel just fills the gap.
        f.b.Block(kUp * 9, {11, 3, 2}, f.livery.trim);
        for (int side : {0, 2})
          f.b.OnWall(side, {11, 2}, [&](float) { f.Sign("ARENA", {0, 10.5f}, 1.6f, Maroon, Yellow); });
      });
}

FixturePtr Floodlight() {
  return SharedFixture("Floodlight", WreckSize::Large, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Tube(kZero, kUp * 20, 0.5f, 0.25f, Silver));
    b.Block(kUp * 19, {5, 3, 0.6f}, Charcoal);
    // Three across, then that row twice, gives six lamps.
    b.marks.Panel({-1.6f, 19.8f, 0.36f}, {1.2f, 1.1f}, kForward, GlowAtNight(Cream))
        .Repeat(3, {1.6f, 0, 0})
        .Repeat(2, {0, 1.4f, 0});
  });
}

}  // namespace vandrel
