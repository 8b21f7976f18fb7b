/*
 * Models an animal's head out of a few simple shapes around a skull of radius 1 that looks along
 * +z. Everything, the look's extras included, is added at that size, and scaling to the real
 * radius comes last. Eyes and ears are made for the right side and mirrored. The shut lids use the
 * same eye placement and the same final scale, so they fit over the open eyes of the same look.
 */
#include "content/actors/rig/animal_head.h"

namespace vandrel {
namespace {

void AddEars(Model& head, const EarLook& ears, Color coat) {
  if (ears.length <= 0) return;
  const auto leaf = [&](float scale, float z, Color color) {
    const auto at = [&](float along, float width) {
      // Shrinks about the middle of the ear, not its root: at scale 0.66 the leaf runs from 0.17
      // to 0.83 of the length, which leaves a rim at both ends.
      return Section{{0, ears.length * (0.5f + (along - 0.5f) * scale), z}, Vec2(ears.width * width, 0.11f) * scale};
    };
    head.Loft({at(0, 0.45f), at(0.35f, 1), at(0.72f, ears.round ? 1 : 0.72f), at(1, ears.round ? 0.45f : 0.06f)}, color,
              4);
  };
  // Ears that splay more than 60 degrees are also set lower, by a 300th for each degree: at 90
  // that is 0.1.
  head.Group([&] {
        leaf(1, 0, ears.outside.value_or(coat));
        leaf(0.66f, 0.06f, ears.inside);
      })
      .Turn(Euler(0, 20, -ears.splay), kZero)
      .Move({0.58f, 0.55f - Max(0, ears.splay - 60) / 300, -0.35f})
      .Mirror();
}

/// Where the right eye sits on a skull of radius 1, facing out a little to the side.
const Mat4 kRightEye = Compose({0.6f, 0.27f, 0.66f}, Euler(-14, 46, 0));

void AddEyes(Model& head, const HeadLook& look) {
  const float size = look.eye;
  head.Group([&] {
        if (look.eyePatch) head.Ball({0, 0, -0.03f}, {size * 1.75f, size * 1.9f, 0.1f}, *look.eyePatch);
        head.Ball(kZero, {size, size * 1.2f, 0.12f}, Palette::Black, 6);
        // The glint is off centre, where the eye's surface has already curved back a little from
        // its full depth of 0.12, so 0.115 is enough to bring it out in front.
        head.Panel({-size * 0.25f, size * 0.4f, 0.115f}, Vec2(size * 0.55f), kForward, Glow(Palette::White));
        if (look.frown != 0) {
          head.Box({0, size * 1.35f, 0.04f}, {size * 3, 0.12f, 0.2f}, Palette::Black).Turn(Vec3(0, 0, look.frown));
        }
      })
      .Transform(kRightEye)
      .Mirror();
}

}  // namespace

Model AnimalEyesShut(const HeadLook& look) {
  const float size = look.eye;
  const Color lid = look.eyePatch.value_or(look.coat);
  // Picks the fold's colour to stand out from the lid: a dark grey of 0.3 in each channel adds up
  // to 0.9 and gets a white one.
  const Color crease = lid.r + lid.g + lid.b < 1.2f ? Palette::White : Palette::Black;
  Model eyes;
  eyes.Group([&] {
        // A lid a little larger than the eye and its glint, and a fold across it that points at the nose.
        eyes.Ball(kZero, {size * 1.1f, size * 1.3f, 0.15f}, lid, 6);
        // The sign both tilts the bar and moves it up or down by 0.336 of the eye's size, so the
        // two bars meet at one end like an arrowhead.
        for (const float slant : {28.f, -28.f}) {
          eyes.Box({size * 0.1f, slant * size * 0.012f, 0.16f}, {size * 1.5f, size * 0.32f, 0.04f}, crease)
              .Turn(Vec3(0, 0, slant));
        }
      })
      .Transform(kRightEye)
      .Mirror();
  eyes.All().Scale(Vec3(look.radius), kZero);
  return eyes;
}

Model AnimalHead(const HeadLook& look) {
  Model head;
  // A longer muzzle also hangs lower. The default length of 1.1 puts the tip at 2 and the drop at
  // -0.346.
  const float tip = 0.9f + look.muzzleLength, drop = -0.28f - 0.06f * look.muzzleLength;
  // The front ring has a least size of 0.5 by 0.58, so a slim muzzle doesn't pinch the face.
  head.Loft({{{0, 0, -0.95f}, {0.45f, 0.45f}},
             {{0, 0, -0.5f}, {0.9f, 0.88f}},
             {{0, 0, 0.3f}, {0.92f, 0.9f}},
             {{0, -0.14f, 0.9f}, glm::max(look.muzzle * 1.15f, Vec2(0.5f, 0.58f))}},
            look.coat);
  // A muzzle longer than 0.7 begins in the coat's colour and changes on the way to the tip; a
  // shorter one is in the muzzle's colour from its root. The underside gets that colour in both
  // cases.
  head.Loft({{{0, -0.24f, 0.8f}, look.muzzle * 1.1f},
             {{0, drop, 0.9f + look.muzzleLength * 0.55f}, look.muzzle, look.muzzleColor},
             {{0, drop, tip - 0.12f}, look.muzzle * 0.9f},
             {{0, drop, tip}, look.muzzle * 0.62f}},
            look.muzzleLength > 0.7f ? look.coat : look.muzzleColor)
      .Paint(look.muzzleColor, [](Vec3, Vec3 normal) { return normal.y < -0.5f; });
  if (look.nose > 0) {
    head.Box({0, drop + look.muzzle.y * 0.45f, tip - 0.05f}, Vec3(1.7f, 1.2f, 1.1f) * look.nose, look.noseColor,
             look.nose * 0.3f);
  }
  AddEyes(head, look);
  AddEars(head, look.ears, look.coat);
  // Has to stay ahead of the scaling below, since extras are measured on a skull of radius 1.
  if (look.extras) look.extras(head);
  head.All().Scale(Vec3(look.radius), kZero);
  return head;
}

}  // namespace vandrel
