#include "content/art/props/yard_props.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr Color kPaints[] = {Red, Blue, Gold, Teal};

FixturePtr Painted(const std::string& name, int variant, WreckSize size, void (*build)(FixtureBuilder&, Color)) {
  return SharedFixture(name, std::to_string(variant % std::size(kPaints)), size,
                       [=](FixtureBuilder& b) { build(b, Nth(kPaints, variant)); });
}

}  // namespace

FixturePtr PicketFence() {
  return SharedFixture("Picket Fence", WreckSize::Small, [](FixtureBuilder& b) {
    constexpr int kPickets = 10;
    b.bulk.Box({0, 0.5f, 0}, {kFenceLength, 0.1f, 0.05f}, White);
    for (float z : {-0.03f, 0.03f}) {
      b.bulk
          .Polygon({{-0.09f, 0, z}, {0.09f, 0, z}, {0.09f, 0.75f, z}, {0, 0.9f, z}, {-0.09f, 0.75f, z}}, kForward * z,
                   White)
          .Move(kLeft * (kFenceLength / 2 - 0.2f))
          .Repeat(kPickets, kRight * (kFenceLength / kPickets));
    }
    b.Solid({0, 0.42f, 0}, {kFenceLength, 0.84f, 0.15f});
  });
}

FixturePtr RailFence() {
  return SharedFixture("Rail Fence", WreckSize::Small, [](FixtureBuilder& b) {
    b.bulk.Box({kFenceLength / 2 - 0.1f, 0.6f, 0}, {0.18f, 1.2f, 0.18f}, Brown).Mirror();
    b.bulk.Box({0, 0.45f, 0}, {kFenceLength, 0.16f, 0.07f}, Tan).Repeat(2, {0, 0.48f, 0});
    b.Solid({0, 0.52f, 0}, {kFenceLength, 1.04f, 0.2f});
  });
}

FixturePtr SiteFence() {
  return SharedFixture("Site Fence", WreckSize::Small, [](FixtureBuilder& b) {
    b.Block(kZero, {kFenceLength - 0.1f, 1.8f, 0.12f}, Silver);
    b.bulk.Box({0, 1.45f, 0}, {kFenceLength - 0.08f, 0.36f, 0.16f}, Yellow);
    for (float z : {-0.09f, 0.09f}) {
      b.detail
          .Polygon({{-1.9f, 1.27f, z}, {-1.6f, 1.27f, z}, {-1.35f, 1.63f, z}, {-1.65f, 1.63f, z}}, kForward * z,
                   Charcoal)
          .Repeat(6, {0.65f, 0, 0});
    }
  });
}

FixturePtr TrafficCone() {
  return SharedFixture("Traffic Cone", WreckSize::Small, [](FixtureBuilder& b) {
    b.bulk.Box(kUp * 0.03f, {0.5f, 0.06f, 0.5f}, Orange * 0.85f);
    b.Solid(b.bulk.Loft({{kZero, Vec2(0.19f)},
                         {kUp * 0.3f, Vec2(0.125f), White},
                         {kUp * 0.47f, Vec2(0.09f), Orange},
                         {kUp * 0.75f, Vec2(0.03f)}},
                        Orange, 6));
  });
}

FixturePtr RoadBarrier() {
  return SharedFixture("Road Barrier", WreckSize::Small, [](FixtureBuilder& b) {
    for (int stripe = 0; stripe < 5; ++stripe)
      b.bulk.Box({stripe * 0.44f - 0.88f, 0.85f, 0}, {0.44f, 0.3f, 0.08f}, stripe % 2 ? White : Red);
    b.bulk.Profile({0.85f, 0, 0}, {{-0.35f, 0}, {0, 0.55f}, {0.35f, 0}, {0, 1.05f}}, 0.08f, Grey).Mirror();
    b.Solid({0, 0.5f, 0}, {2.2f, 1, 0.4f});
  });
}

FixturePtr Crate() {
  return SharedFixture("Crate", WreckSize::Small, [](FixtureBuilder& b) {
    b.Block(kZero, Vec3(1.1f), Fawn);
    b.marks.Panel(kUp * 1.11f, Vec2(0.84f), kUp, Tan);
    b.OnWalls(Vec2(1.1f), [&](float) {
      b.marks.Panel({0, 0.55f, 0.01f}, Vec2(0.84f), kForward, Tan);
      b.marks.Panel({0, 0.55f, 0.02f}, {0.14f, 1.2f}, kForward, Fawn).Turn(Vec3(0, 0, 45));
    });
  });
}

FixturePtr OilDrum(int variant) {
  return Painted("Oil Drum", variant, WreckSize::Small, [](FixtureBuilder& b, Color paint) {
    constexpr Vec2 kRadius(0.38f);
    b.Solid(b.bulk.Loft(
        {{kZero, kRadius}, {kUp * 0.4f, kRadius, White}, {kUp * 0.7f, kRadius, paint}, {kUp * 1.1f, kRadius}}, paint));
  });
}

FixturePtr PipeStack() {
  return SharedFixture("Pipes", WreckSize::Medium, [](FixtureBuilder& b) {
    b.SolidHull([](Model& stack) {
      for (Vec2 at : {Vec2(-0.62f, 0.6f), Vec2(0.62f, 0.6f), Vec2(0, 1.65f)}) {
        stack.Tube({at, -2}, {at, 2}, 0.6f, 0.6f, Silver, 8);
        stack.Tube({at, -2.02f}, {at, 2.02f}, 0.44f, 0.44f, Charcoal, 8);
      }
    });
  });
}

FixturePtr ShippingContainer(int variant) {
  return Painted("Container", variant, WreckSize::Medium, [](FixtureBuilder& b, Color paint) {
    b.Block(kZero, {6, kContainerHeight, 2.5f}, paint);
    b.OnWalls({6, 2.5f}, [&](float width) {
      const int ribs = RoundToInt(width / 0.65f);
      b.detail
          .Panel({0.4f - width / 2, kContainerHeight / 2, 0.02f}, {0.24f, kContainerHeight - 0.4f}, kForward,
                 paint * 0.82f)
          .Repeat(ribs, kRight * ((width - 0.8f) / (ribs - 1)));
    });
  });
}

FixturePtr Bollard() {
  return SharedFixture("Bollard", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Lathe(kZero, {{0.28f, 0}, {0.2f, 0.45f}, {0.36f, 0.55f}, {0.25f, 0.7f}}, Charcoal, 6));
  });
}

FixturePtr Transformer() {
  return SharedFixture("Transformer", WreckSize::Medium, [](FixtureBuilder& b) {
    b.Block(kZero, {2.4f, 1.9f, 1.6f}, Slate, 0.1f);
    b.bulk
        .Lathe({-0.75f, 1.9f, 0}, {{0.22f, 0}, {0.08f, 0.3f}, {0.22f, 0.35f}, {0.08f, 0.65f}, {0.2f, 0.7f}, {0, 1.1f}},
               Cream, 5)
        .Repeat(3, {0.75f, 0, 0});
    b.marks.Polygon({{-0.5f, 0.6f, 0.82f}, {0.5f, 0.6f, 0.82f}, {0, 1.5f, 0.82f}}, kForward, Yellow);
    b.marks.Polygon({{0.12f, 0.92f, 0.84f}, {0.02f, 0.68f, 0.84f}, {-0.12f, 1, 0.84f}, {-0.02f, 1.28f, 0.84f}},
                    kForward, Black);
  });
}

FixturePtr HayBale() {
  return SharedFixture("Hay Bale", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Tube({-0.65f, 0.7f, 0}, {0.65f, 0.7f, 0}, 0.72f, 0.72f, Gold, 9).Mottle(0.05f));
    b.bulk.Tube({-0.68f, 0.7f, 0}, {0.68f, 0.7f, 0}, 0.45f, 0.45f, Yellow, 7);
  });
}

FixturePtr Swing() {
  return SharedFixture("Swing", WreckSize::Small, [](FixtureBuilder& b) {
    for (float z : {-0.9f, 0.9f}) b.bulk.Tube({1.7f, 0, z}, {1.7f, 2.5f, 0}, 0.06f, 0.06f, Red, 4).Mirror();
    for (float x : {-1.7f, 1.7f}) b.Solid({x, 1.2f, 0}, {0.2f, 2.4f, 1});
    b.bulk.Tube({-1.8f, 2.5f, 0}, {1.8f, 2.5f, 0}, 0.07f, 0.07f, Yellow, 4);
    b.bulk.Box({0.8f, 0.55f, 0}, {0.65f, 0.06f, 0.28f}, Blue).Mirror();
    for (float x : {0.52f, 1.08f}) b.marks.Tube({x, 0.55f, 0}, {x, 2.5f, 0}, 0.015f, 0.015f, Silver, 3).Mirror();
  });
}

FixturePtr Sunshade(int variant) {
  return Painted("Sunshade", variant, WreckSize::Small, [](FixtureBuilder& b, Color paint) {
    b.Solid(b.bulk.Tube(kDown * 0.2f, kUp * 2.3f, 0.05f, 0.04f, White, 3));
    b.bulk.Lathe(kZero, {{1.5f, 2}, {0, 2.6f}}, paint).Paint(White, [](Vec3 middle, Vec3 normal) {
      return normal.y > 0 && RoundToInt(Yaw(middle) / 45) % 2 != 0;
    });
    b.bulk.Profile({1, 0, 0}, {{1.1f, 0}, {1.1f, 0.3f}, {-0.2f, 0.3f}, {-0.8f, 0.85f}, {-0.6f, 0}}, 0.7f, White)
        .Paint(paint, [](Vec3, Vec3 normal) { return normal.y > 0.1f; });
    b.Solid({1, 0.2f, 0.2f}, {0.7f, 0.4f, 1.8f});
  });
}

FixturePtr Campfire() {
  return SharedFixture("Campfire", WreckSize::Small, [](FixtureBuilder& b) {
    b.bulk.Ball({0.8f, 0.08f, 0}, {0.22f, 0.18f, 0.28f}, Grey, 4)
        .Repeat(8, Compose(kZero, Euler(0, 45, 0)))
        .Mottle(0.1f);
    b.Solid(b.bulk.Tube({0.5f, 0, 0}, {0, 0.55f, 0}, 0.08f, 0.06f, DarkBrown, 4)
                .Repeat(5, Compose(kZero, Euler(0, 72, 0))));
  });
}

FixturePtr SailingBoat(int variant) {
  return Painted("Sailing Boat", variant, WreckSize::Medium, [](FixtureBuilder& b, Color paint) {
    b.SolidHull([=](Model& hull) {
      hull.Loft({{{0, 0.2f, -2.6f}, {0.8f, 0.45f}}, {{0, 0.1f, 0.4f}, {1.1f, 0.55f}}, {{0, 0.6f, 3.2f}, {0.08f, 0.2f}}},
                paint, 6)
          .Paint(Cream, [](Vec3, Vec3 normal) { return normal.y > 0.3f; });
    });
    b.bulk.Tube({0, 0.5f, 0.6f}, {0, 7, 0.6f}, 0.07f, 0.05f, Brown, 4);
    b.bulk.Profile(kZero, {{0.45f, 1.4f}, {-2.6f, 1.4f}, {0.45f, 6.9f}}, 0.05f, White);
    b.bulk.Profile(kZero, {{0.75f, 1.3f}, {3, 1.1f}, {0.75f, 6}}, 0.05f, paint);
  });
}

FixturePtr Windsock() {
  return SharedFixture("Windsock", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Tube(kZero, kUp * 5.2f, 0.09f, 0.06f, White, 4));
    b.bulk.Loft({{{0, 5, 0.1f}, Vec2(0.4f)},
                 {{0, 4.95f, 0.9f}, Vec2(0.33f), White},
                 {{0, 4.8f, 1.7f}, Vec2(0.25f), Orange},
                 {{0, 4.5f, 2.5f}, Vec2(0.15f)}},
                Orange, 6);
  });
}

}  // namespace vandrel
