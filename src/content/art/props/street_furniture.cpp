/*
 * Makes the things that stand in streets, each through SharedFixture, whose callback shapes one in
 * a FixtureBuilder. What is drawn goes into bulk, marks or detail, and the solid part is often a
 * simpler shape, such as one box around the whole. OnWalls and OnWall run a callback in the space
 * of a wall, so that a panel's z there is its distance from that wall. Tables and stalls also take
 * a variant, which picks their colours.
 */
#include "content/art/props/street_furniture.h"

#include <cmath>

#include "content/art/lettering.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Color kCanvasColors[] = {Red, Teal, Gold};

/// A round wall of `sides` sides, made solid as one block for each, so that inside it stays hollow. Its corners are
/// those of a lathe of as many sides.
void SolidRing(FixtureBuilder& b, int sides, float inner, float outer, float height) {
  const auto corner = [&](int index, float radius, float y) {
    const float angle = (index + 0.5f) * 2 * kPi / sides;
    return Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
  };
  for (int side = 0; side < sides; ++side) {
    b.Hull([&](Model& block) {
      // Only the bottom and the top are given; the hull around their eight corners closes the
      // sides.
      for (const float y : {0.f, height}) {
        block.Polygon(
            {corner(side, inner, y), corner(side, outer, y), corner(side + 1, outer, y), corner(side + 1, inner, y)},
            kUp, Cream);
      }
    });
  }
}

}  // namespace

FixturePtr StreetLamp() {
  return SharedFixture("Street Lamp", WreckSize::Small, [](FixtureBuilder& b) {
    constexpr Color kIron = Lerp(Pine, Charcoal, 0.5f);
    b.bulk.Loft({{kZero, Vec2(0.08f)},
                 {{0, 4.9f, 0}, Vec2(0.05f)},
                 {{0, 5.5f, 0.5f}, Vec2(0.045f)},
                 {kStreetLampBulb + kUp * 0.35f, Vec2(0.04f)}},
                kIron, 3);
    // Covers the post up to 5 m, but not the arm that leans out above it.
    b.Solid({0, 2.5f, 0}, {0.25f, 5, 0.25f});
    b.bulk.Lathe(kStreetLampBulb, {{0.42f, 0.08f}, {0, 0.42f}}, kIron, 5);
    b.marks.Lathe(kStreetLampBulb, {{0, -0.24f}, {0.3f, 0.07f}}, GlowAtNight(Butter), 4);
    b.detail.Lathe(kZero, {{0.22f, 0}, {0.17f, 0.7f}, {0.08f, 0.9f}}, kIron, 6);
  });
}

FixturePtr TrafficLight() {
  return SharedFixture("Traffic Light", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Tube(kZero, kUp * 3, 0.08f, 0.07f, Charcoal, 4));
    b.Block(kUp * 2.7f, {0.46f, 1.25f, 0.4f}, Gold);
    b.OnWalls({0.46f, 0.4f}, [&](float) {
      b.detail.Panel({0, 3.32f, 0.01f}, {0.32f, 1.1f}, kForward, Charcoal);
      // The lamps sit at 3.68, 3.33 and 2.98 m, 1 cm further out than their backing so that the
      // two do not share a plane. Only the lowest glows.
      float y = 3.68f;
      for (Color lamp : {Maroon, Brown, Glow(Lime)})
        b.detail.Panel({0, std::exchange(y, y - 0.35f), 0.02f}, Vec2(0.22f), kForward, lamp);
    });
  });
}

FixturePtr Bench() {
  return SharedFixture("Bench", WreckSize::Small, [](FixtureBuilder& b) {
    b.bulk.Box({0, 0.45f, -0.08f}, {1.8f, 0.06f, 0.22f}, Fawn).Repeat(2, {0, 0, 0.26f});
    // The second board is 21 cm higher and 4 cm further back, so the backrest leans.
    b.bulk.Box({0, 0.66f, -0.25f}, {1.8f, 0.16f, 0.05f}, Fawn).Repeat(2, {0, 0.21f, -0.04f});
    // The outline's x is the bench's z. Its last point, 0.3 m up between the feet, is a notch that
    // leaves two legs.
    b.marks
        .Profile({0.72f, 0, 0}, {{0.28f, 0}, {0.24f, 0.42f}, {-0.25f, 0.42f}, {-0.34f, 0.95f}, {-0.36f, 0}, {0, 0.3f}},
                 0.07f, Charcoal)
        .Mirror();
    b.Solid({0, 0.45f, 0}, {1.8f, 0.9f, 0.6f});
  });
}

FixturePtr LitterBin() {
  return SharedFixture("Litter Bin", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Lathe(kZero, {{0.26f, 0}, {0.33f, 0.8f}}, Pine, 7));
    b.bulk.Lathe(kZero, {{0.37f, 0.8f}, {0.36f, 0.9f}, {0.14f, 1.02f}}, Silver, 7);
  });
}

FixturePtr Hydrant() {
  return SharedFixture("Hydrant", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Lathe(kZero, {{0.23f, 0}, {0.16f, 0.12f}, {0.16f, 0.58f}, {0.22f, 0.62f}, {0, 0.86f}}, Red, 6));
    // Runs right through the body, so that one tube makes the outlets on both sides.
    b.bulk.Tube({-0.27f, 0.44f, 0}, {0.27f, 0.44f, 0}, 0.07f, 0.07f, Silver, 5);
  });
}

FixturePtr PostBox() {
  return SharedFixture("Post Box", WreckSize::Small, [](FixtureBuilder& b) {
    b.bulk.Box({0.22f, 0.15f, 0}, {0.08f, 0.3f, 0.45f}, Navy).Mirror();
    b.bulk.Profile(kUp * 0.3f,
                   {{-0.28f, 0}, {0.28f, 0}, {0.28f, 0.75f}, {0.14f, 0.95f}, {-0.14f, 0.95f}, {-0.28f, 0.75f}}, 0.6f,
                   Blue);
    b.bulk.Panel({0, 0.93f, 0.29f}, {0.42f, 0.07f}, kForward, Black);
    b.bulk.Panel({0, 0.62f, 0.29f}, {0.3f, 0.2f}, kForward, White);
    b.Solid({0, 0.62f, 0}, {0.6f, 1.25f, 0.56f});
  });
}

FixturePtr PhoneBox() {
  return SharedFixture("Phone Box", WreckSize::Medium, [](FixtureBuilder& b) {
    b.Block(kZero, {1, 2.3f, 1}, Red);
    b.bulk.Taper(kUp * 2.42f, {1.12f, 0.24f, 1.12f}, Vec2(0.6f), Red);
    b.OnWalls({1, 1}, [&](float) {
      // Mirrored first, so that what repeats is a pair: three rows make six panes on each wall.
      b.marks.Panel({0.2f, 0.75f, 0.02f}, {0.32f, 0.38f}, kForward, GlowAtNight(Ice)).Mirror().Repeat(3, {0, 0.46f, 0});
      b.marks.Panel({0, 2.1f, 0.02f}, {0.72f, 0.16f}, kForward, GlowAtNight(Cream));
    });
  });
}

FixturePtr VendingMachine() {
  return SharedFixture("Vending Machine", WreckSize::Medium, [](FixtureBuilder& b) {
    b.Block(kZero, {1.1f, 1.9f, 0.75f}, Teal);
    b.marks.Panel({0.1f, 1.25f, 0.385f}, {0.74f, 1}, kForward, GlowAtNight(Cream));
    // The rows stand at 0.95, 1.25 and 1.55 m, and their cans at x = -0.12, 0.1 and 0.32, centred
    // on the window. The front of the block is at z = 0.375, the window 1 cm before it and the
    // cans 1 cm before that.
    float y = 0.95f;
    for (Color can : {Red, Green, Orange}) {
      b.marks.Panel({-0.12f, std::exchange(y, y + 0.3f), 0.395f}, {0.12f, 0.2f}, kForward, can)
          .Repeat(3, {0.22f, 0, 0});
    }
    b.marks.Panel({0, 0.35f, 0.385f}, {0.7f, 0.2f}, kForward, Black);
    b.marks.Panel({-0.4f, 1.2f, 0.385f}, {0.12f, 0.3f}, kForward, Silver);
  });
}

FixturePtr BusStop() {
  return SharedFixture("Bus Stop", WreckSize::Medium, [](FixtureBuilder& b) {
    b.Block({0, 0, -0.45f}, {3.6f, 2.4f, 0.1f}, Blue);
    b.Solid(b.bulk.Profile(kUp * 2.4f, {{-0.6f, 0}, {0.9f, 0}, {0.6f, 0.25f}, {-0.6f, 0.25f}}, 4, Gold));
    // Sides 0 and 2 are the broad faces. The wall stands 0.45 m behind the origin, so OnWall needs
    // the same offset as the block.
    for (int side : {0, 2}) {
      b.OnWall(side, {3.6f, 0.1f},
               [&](float) {
                 b.marks.Panel({-1.15f, 1.4f, 0.02f}, {1, 1.6f}, kForward, GlowAtNight(Ice)).Repeat(3, {1.15f, 0, 0});
                 Lettering(b.detail, "BUS", {0, 1.8f, 0.04f}, 0.35f, Navy);
               },
               {0, 0, -0.45f});
    }
    b.detail.Box({0, 0.48f, -0.18f}, {3, 0.08f, 0.42f}, Fawn);
  });
}

FixturePtr Planter() {
  return SharedFixture("Planter", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Taper(kUp * 0.28f, {1.5f, 0.56f, 0.65f}, {1.12f, 1.2f}, Brick));
    b.bulk.Ball(kUp * 0.6f, {0.85f, 0.3f, 0.38f}, Green, 6).Mottle(0.08f);
    for (int bloom = 0; bloom < 5; ++bloom) {
      // Heights of 0.78, 0.82, 0.86, 0.82 and 0.78 m follow the curve of the leaves, while odd and
      // even blooms keep to separate rows.
      b.marks.Lathe({bloom * 0.27f - 0.54f, 0.86f - std::abs(bloom - 2) * 0.04f, bloom % 2 ? 0.13f : -0.1f},
                    {{0, -0.08f}, {0.12f, 0.05f}}, bloom % 2 ? Yellow : Pink, 5);
    }
  });
}

FixturePtr CafeTable(int variant) {
  return SharedFixture("Cafe Table", std::to_string(variant % 3), WreckSize::Small, [=](FixtureBuilder& b) {
    b.bulk.Lathe(kZero, {{0.6f, 0.72f}, {0.6f, 0.78f}}, White);
    b.bulk.Tube(kZero, kUp * 2.4f, 0.04f, 0.03f, Silver, 3);
    // White goes to upper faces whose yaw is nearest to an odd multiple of 45 degrees: 45 gives 1,
    // 90 gives 2. Testing for != 0 also catches -45, since -1 % 2 is -1.
    b.bulk.Lathe(kZero, {{1.5f, 2.1f}, {0, 2.75f}}, Nth(kCanvasColors, variant))
        .Paint(White, [](Vec3 middle, Vec3 normal) { return normal.y > 0 && RoundToInt(Yaw(middle) / 45) % 2 != 0; });
    // Extruded and not profiled, so the outline stays in x and y and the mirrored chair faces this
    // one across the table.
    b.marks
        .Extrude({0.95f, 0, 0},
                 {{-0.2f, 0}, {0, 0.36f}, {0.2f, 0}, {0.28f, 0.9f}, {0.19f, 0.9f}, {0.15f, 0.46f}, {-0.22f, 0.46f}},
                 0.4f, Fawn)
        .Mirror();
    // Takes in the table and both chairs, and leaves the space under the canopy open.
    b.Solid({0, 0.4f, 0}, {2.2f, 0.8f, 1});
  });
}

FixturePtr MarketStall(int variant) {
  return SharedFixture("Market Stall", std::to_string(variant % 3), WreckSize::Medium, [=](FixtureBuilder& b) {
    constexpr Color kProduce[] = {Red, Lime, Orange, Purple, Yellow};
    b.Block(kZero, {2.8f, 0.85f, 1.3f}, Tan);
    // One post, mirrored in x and repeated 1.2 m along z, makes all four.
    b.marks.Box({1.35f, 1.3f, -0.6f}, {0.08f, 2, 0.08f}, Brown).Mirror().Repeat(2, {0, 0, 1.2f});
    // Five stripes of 0.64 m add up to 3.2 m, the width of the solid box below. The even ones are
    // coloured, so both outer stripes are.
    for (int stripe = 0; stripe < 5; ++stripe) {
      b.bulk.Profile({stripe * 0.64f - 1.28f, 2.2f, 0}, {{-1, 0}, {1, 0}, {1, 0.15f}, {0, 0.65f}, {-1, 0.15f}}, 0.64f,
                     stripe % 2 ? White : Nth(kCanvasColors, variant));
    }
    b.Solid({0, 2.45f, 0}, {3.2f, 0.5f, 2});
    for (int tray = 0; tray < 3; ++tray) {
      // Centred just above the counter's top at 0.85 m, so that nearly half of each heap is sunk
      // into it.
      b.detail.Ball({tray * 0.88f - 0.88f, 0.88f, 0}, {0.42f, 0.28f, 0.55f}, Nth(kProduce, variant + tray), 6)
          .Roughen(0.06f)
          .Mottle(0.12f);
    }
    b.detail.Panel({0, 0.45f, 0.66f}, {2.4f, 0.5f}, kForward, Nth(kCanvasColors, variant));
  });
}

FixturePtr Fountain() {
  return SharedFixture("Fountain", WreckSize::Large, [](FixtureBuilder& b) {
    // Shared by the drawn basin and the solid rings, whose corners would not meet otherwise.
    constexpr int kSides = 14;
    constexpr Color kWater = Lerp(Sea, Cyan, 0.5f);
    // The basin's profile climbs the outside, crosses the rim and goes down the inside, so that
    // the skin there faces the water. The cap that Lathe puts on the last point is the floor.
    constexpr float kFloor = 0.05f, kRim = 0.42f, kFoot = 0.18f;
    // A rim low enough to step over, and water a deer wades in up to its shins.
    b.bulk.Lathe(kZero, {{4.5f, 0}, {4.5f, kFoot}, {4.2f, kFoot}, {4.28f, kRim}, {3.8f, kRim}, {3.8f, kFloor}}, Cream,
                 kSides);
    SolidRing(b, kSides, 3.8f, 4.28f, kRim);
    SolidRing(b, kSides, 4.28f, 4.5f, kFoot);
    // Its radius is 5 cm more than that of the opening, so it runs in under the wall without a
    // gap.
    b.Hull([](Model& floor) { floor.Lathe(kZero, {{3.85f, 0}, {3.85f, kFloor}}, Cream, kSides); });
    // Lies about 10 cm below the rim and is not made solid, so whoever steps in stands on the
    // floor.
    b.marks.Lathe(kZero, {{3.85f, 0.32f}, {0, 0.34f}}, Glow(kWater), kSides).Mottle(0.05f);
    b.Solid(
        b.bulk.Lathe(kZero, {{0.9f, kFloor}, {0.45f, 0.9f}, {0.45f, 1.3f}, {1.9f, 1.8f}, {1.9f, 1.95f}}, Cream, 10));
    // Kept 3 cm above the flat cap that closes the bowl at 1.95 m.
    b.marks.Lathe(kZero, {{1.7f, 1.98f}, {0, 1.98f}}, kWater, 10);
    b.bulk.Lathe(kZero, {{0.4f, 1.95f}, {0.22f, 2.5f}, {0.85f, 2.85f}, {0.85f, kFountainSpout.y}}, Cream);
  });
}

}  // namespace vandrel
