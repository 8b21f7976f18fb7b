/*
 * Holds the coat patterns and add-on parts that animal looks share, and turns a four-legged look
 * into a two-legged one. The pattern makers return functions that keep their settings by value and
 * run later, when handed a coat.
 */
#include "content/actors/animals/features.h"

#include "content/actors/animals/deer.h"
#include "engine/core/random.h"

namespace vandrel {

std::function<void(Piece)> Stripes(Color color) {
  return [=](Piece coat) { coat.PaintBands(color); };
}

std::function<void(Piece)> Patches(Color color, float size, float share) {
  return [=](Piece coat) {
    coat.Paint(color, [=](Vec3 middle, Vec3) {
      const Vec3 at = middle / size;
      // A share of 0 paints where the noise is under 0.3, a share of 1 where it is under 0.7.
      // Mixing in x makes the two flanks differ.
      return PerlinNoise(at.z + at.x * 0.7f + 0.37f, at.y + at.x * 0.4f + 5.21f) < 0.3f + share * 0.4f;
    });
  };
}

void AddNostrils(Model& head, Vec3 right) { head.Ball(right, {0.1f, 0.11f, 0.06f}, Palette::Black, 4).Mirror(); }

void AddHorns(Model& head, Vec3 root, Vec3 reach, float radius, Color color) {
  head.Loft({{root, Vec2(radius)},
             {root + reach * Vec3(0.75f, 0.3f, 0.5f), Vec2(radius * 0.8f)},
             {root + reach, Vec2(0.01f)}},
            color, 5)
      .Mirror();
}

void AddMane(Model& model, const Skeleton& skeleton, float neckRadius, float height, Color color) {
  const Vec3 base = skeleton.At("Neck"), top = skeleton.At("Head");
  // Points out of the back of the neck: for an upright neck the cross product gives straight
  // backward.
  const Vec3 nape = Cross(Normalized(top - base), kRight) * neckRadius;
  const Vec2 radius{neckRadius * 0.25f, height};
  model.Loft({{base + nape * 1.5f, radius * 0.4f, {}, {"Neck"}},
              {Lerp(base, top, 0.3f) + nape * 1.35f, radius},
              {Lerp(base, top, 0.9f) + nape * 1.15f, radius},
              {top + (top - base) * 0.15f + nape * 0.6f, radius * 0.6f, {}, {"Head"}}},
             color, 4);
}

// Keeps the upright deer's build and takes the animal's colours, head, tail and pattern. Socks and
// body extras stay behind.
BipedLook Upright(const QuadrupedLook& animal) {
  BipedLook look = UprightDeerLook();
  look.name = "Upright " + animal.name;
  look.skin = animal.coat;
  look.belly = animal.belly;
  look.hands = look.feet = animal.feet;
  look.footLength = animal.paws ? 3.2f : 2.5f;
  look.head = animal.head;
  look.tail = animal.tail;
  look.pattern = animal.pattern;
  return look;
}

}  // namespace vandrel
