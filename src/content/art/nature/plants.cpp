/*
 * Makes the plants, each through SharedFixture, which gets a name and a callback that fills a
 * FixtureBuilder. Shapes go into the builder's bulk, marks or detail model, and what should be
 * solid is given to it as well, often as a plain box smaller than the leaves. Where a plant takes
 * a variant, the remainder by 3 goes in beside the name, so that each look is told apart.
 */
#include "content/art/nature/plants.h"

#include "engine/core/random.h"

namespace vandrel {
namespace {

using namespace Palette;

void Trunk(FixtureBuilder& b, float height, float radius) {
  b.Solid(b.bulk.Tube(kDown * 0.3f, kUp * height, radius, radius * 0.6f, Brown, 5));
}

/// Lighter on top, as if the sun had bleached it.
Piece Foliage(Model& model, Vec3 center, Vec3 radii, Color color, int sides) {
  // The lighter faces are those that lean less than about 57 degrees from straight up, where the
  // cosine is 0.55.
  return model.Ball(center, radii, color, sides)
      .Roughen(radii.x * 0.13f, sides)
      .Paint(Lerp(color, Butter, 0.16f), [](Vec3, Vec3 normal) { return normal.y > 0.55f; })
      .Mottle(0.05f);
}

FixturePtr RoundTree(const std::string& name, Color leaves) {
  return SharedFixture(name, WreckSize::Medium, [=](FixtureBuilder& b) {
    Trunk(b, 3.2f, 0.24f);
    Foliage(b.bulk, {0, 4.5f, 0}, {1.9f, 1.7f, 1.9f}, leaves, 7);
    b.Crown({0, 4.4f, 0}, Vec3(2.4f));
    // This clump is 8 % darker than the main ball and the next one 5 % lighter, so that they stand
    // out against it.
    Foliage(b.marks, {1.3f, 3.6f, 0.5f}, {1.2f, 1, 1.2f}, leaves * 0.92f, 5);
    Foliage(b.detail, {-1.1f, 3.8f, -0.8f}, {1.2f, 1, 1.2f}, leaves * 1.05f, 6);
    b.detail.Tube({0, 2, 0}, {1, 3.2f, 0.4f}, 0.1f, 0.07f, Brown, 3);
  });
}

/// A three-sided spike.
void Blade(Model& model, Vec3 foot, Vec3 tip, float width, Color color) { model.Tube(foot, tip, width, 0, color, 3); }

}  // namespace

FixturePtr LeafyTree() { return RoundTree("Tree", Lerp(Green, Grass, 0.35f)); }
FixturePtr BlossomTree() { return RoundTree("Blossom Tree", Pink); }
FixturePtr AutumnTree() { return RoundTree("Autumn Tree", Lerp(Orange, Gold, 0.5f)); }

FixturePtr Poplar() {
  return SharedFixture("Poplar", WreckSize::Medium, [](FixtureBuilder& b) {
    Trunk(b, 2.8f, 0.2f);
    b.bulk.Lathe(kZero, {{0.3f, 2.2f}, {1.25f, 3.4f}, {1.1f, 5.6f}, {0, 8.4f}}, Lerp(Green, Lime, 0.3f), 6)
        .Roughen(0.15f)
        .Mottle(0.06f);
    b.Crown({0, 5, 0}, {1.4f, 4.4f, 1.4f});
  });
}

FixturePtr FirTree() {
  return SharedFixture("Fir Tree", WreckSize::Medium, [](FixtureBuilder& b) {
    b.Solid(b.bulk.Tube(kDown, kUp * 2, 0.24f, 0.2f, DarkBrown, 3));
    // The tiers start at 1.5, 3 and 4.5 m and have their tips at 4.4, 5.7 and 7 m, so the tip of a
    // lower one is hidden in the next. A turn of 30 degrees, half a side of the hexagon, sets
    // corners over flats.
    for (int tier = 0; tier < 3; ++tier) {
      b.bulk
          .Lathe(kUp * (1.5f + tier * 1.5f), {{2 - tier * 0.45f, 0}, {0, 2.9f - tier * 0.2f}},
                 Lerp(Pine, Green, 0.15f + tier * 0.2f), 6)
          .Turn(Vec3(0, tier * 30, 0));
    }
    // From 2 to 5.6 m, and much narrower than the lower branches, whose outer parts stay open.
    b.Solid({0, 3.8f, 0}, {1.3f, 3.6f, 1.3f});
  });
}

FixturePtr PalmTree() {
  return SharedFixture("Palm Tree", WreckSize::Medium, [](FixtureBuilder& b) {
    constexpr Vec3 kCrown{0.9f, 6.2f, 0};
    constexpr int kFronds = 7;
    b.bulk.Loft({{kDown * 0.4f, Vec2(0.28f)},
                 {{0.1f, 2, 0}, Vec2(0.2f), Fawn},
                 {{0.4f, 4.2f, 0}, Vec2(0.17f), Tan},
                 {kCrown, Vec2(0.15f)}},
                Tan, 5);
    b.Solid({0.15f, 2.5f, 0}, {0.55f, 5, 0.5f});
    // One frond is shaped at the origin, repeated around it in turns of about 51 degrees and only
    // then moved to the crown. Moved first, the copies would circle the foot of the trunk.
    b.bulk
        .Loft({{kZero, {0.1f, 0.04f}},
               {{0, 0.6f, 1.2f}, {0.45f, 0.05f}},
               {{0, 0.3f, 2.3f}, {0.35f, 0.04f}},
               {{0, -0.8f, 3.2f}, {0, 0}}},
              Green, 3)
        .Repeat(kFronds, Compose(kZero, Euler(0, 360.f / kFronds, 0)))
        .Mottle(0.07f)
        .Move(kCrown);
    b.detail.Ball(kCrown + Vec3(0.1f, -0.25f, 0.25f), 0.2f, DarkBrown, 4).Repeat(2, {-0.2f, 0, -0.45f});
  });
}

FixturePtr Bush() {
  return SharedFixture("Bush", WreckSize::Small, [](FixtureBuilder& b) {
    Foliage(b.bulk, {0, 0.45f, 0}, {0.8f, 0.65f, 0.8f}, Green, 6);
    Foliage(b.bulk, {0.65f, 0.3f, 0.2f}, {0.5f, 0.45f, 0.5f}, Lerp(Green, Lime, 0.3f), 5);
    b.Solid({0, 0.45f, 0}, {1.1f, 0.9f, 1.1f});
  });
}

FixturePtr Hedge() {
  return SharedFixture("Hedge", WreckSize::Small, [](FixtureBuilder& b) {
    b.Solid(b.bulk
                .Profile(kZero, {{-0.42f, 0}, {0.42f, 0}, {0.48f, 0.7f}, {0.25f, 1}, {-0.25f, 1}, {-0.48f, 0.7f}}, 3.9f,
                         Green * 0.92f)
                .Roughen(0.06f)
                .Mottle(0.05f));
  });
}

FixturePtr Boulder() {
  return SharedFixture("Boulder", WreckSize::Medium, [](FixtureBuilder& b) {
    b.SolidHull([](Model& rock) { rock.Ball({0, 0.35f, 0}, {1.2f, 0.95f, 1}, Grey, 6).Roughen(0.22f).Mottle(0.06f); });
  });
}

FixturePtr Flowers(int variant) {
  constexpr Color kPetals[] = {Yellow, Coral, White};
  const Color petals = Nth(kPetals, variant);
  return SharedFixture("Flowers", std::to_string(variant % 3), WreckSize::Small, [=](FixtureBuilder& b) {
    // Seeded by the variant, so that it gets the same heights each time it is built.
    RandomSource random(variant % 3);
    for (int flower = 0; flower < 5; ++flower) {
      // Turning by 137 degrees, near the golden angle, while stepping 0.12 m outward keeps the
      // flowers from lining up.
      const Vec3 foot = AngleAxis(flower * 137.f, kUp) * kForward * (0.2f + flower * 0.12f);
      const Vec3 head = foot + kUp * random.Range(0.22f, 0.4f);
      Blade(b.bulk, foot, head, 0.03f, Green);
      b.bulk.Lathe(head, {{0, -0.06f}, {0.11f, 0.04f}}, petals, 5);
    }
  });
}

FixturePtr GrassTuft() {
  return SharedFixture("Grass", WreckSize::Small, [](FixtureBuilder& b) {
    Blade(b.bulk, {0.06f, 0, 0}, {0.2f, 0.34f, 0}, 0.04f, Lerp(Grass, Green, 0.5f));
    // Three blades in all, each turned by a third and set 3 cm lower than the last, so their tips
    // differ in height.
    b.bulk.All().Repeat(3, Compose(kUp * -0.03f, Euler(0, 120, 0)));
  });
}

FixturePtr CropRow(int variant) {
  return SharedFixture("Crops", std::to_string(variant % 3), WreckSize::Small, [=](FixtureBuilder& b) {
    b.bulk.Profile(kZero, {{-0.6f, 0}, {0.6f, 0}, {0, 0.16f}}, 6, Brown * 0.85f);
    // A model of its own, so that moving and repeating the plant leaves the ridge in place. The
    // five stand at x = -2.4, -1.2, 0, 1.2 and 2.4.
    Model plant;
    if (variant % 3 == 0) plant.Ball(kUp * 0.3f, {0.38f, 0.3f, 0.38f}, Lime, 5).Mottle(0.08f);
    if (variant % 3 == 1)
      plant.Lathe(kZero, {{0.25f, 0}, {0.6f, 0.8f}, {0, 1.15f}}, Gold, 5).Roughen(0.08f).Mottle(0.07f);
    if (variant % 3 == 2) plant.Ball(kUp * 0.32f, {0.42f, 0.3f, 0.42f}, Orange, 5).Mottle(0.06f);
    b.bulk.Add(plant).Move({-2.4f, 0, 0}).Repeat(5, {1.2f, 0, 0});
  });
}

}  // namespace vandrel
