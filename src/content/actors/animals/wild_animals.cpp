/*
 * Describes animals as plain values: sizes, colours, and callbacks for the modelling that fields
 * can't express. The callbacks wait in the look until a builder hands them a head, coat or model.
 * The zebra starts as a copy of the horse and the panda as a copy of the bear, so whatever they
 * don't override follows that base. In the other looks, fields left out keep the struct's
 * defaults. Head callbacks use a larger scale than the body: the koala's nose sits 1 forward on a
 * head of radius 0.27.
 */
#include "content/actors/animals/wild_animals.h"

#include "content/actors/animals/farm_animals.h"

namespace vandrel {

using namespace Palette;

namespace {

/// Bars over the brow and cheeks.
void AddFaceStripes(Model& head) {
  // Each step moves forward and shrinks: the brow bars lie at z -0.35, -0.07 and 0.21, with widths
  // 0.75, 0.57 and 0.39. They straddle the middle, so just the cheek bars, out at x 0.91, are
  // mirrored.
  for (int i = 0; i < 3; ++i) {
    head.Box({0, 0.9f, -0.35f + 0.28f * i}, {0.75f - 0.18f * i, 0.06f, 0.12f}, Black);
    head.Box({0.91f, -0.05f, -0.4f + 0.27f * i}, {0.06f, 0.7f - 0.12f * i, 0.11f}, Black).Mirror();
  }
}

}  // namespace

QuadrupedLook ZebraLook() {
  QuadrupedLook look = HorseLook();
  look.name = "Zebra";
  look.height = 1.4f;
  look.neck = {0, 0.5f, 0.36f};
  // Belly and head have colours of their own; setting the coat alone would leave them as the horse
  // has them.
  look.coat = look.belly = look.head.coat = White;
  look.socks.reset();
  look.head.muzzleColor = Charcoal;
  look.head.extras = AddFaceStripes;
  look.tail = {{0, -0.6f, -0.2f}, 0.03f, 0.06f, Black};
  look.pattern = Stripes(Black);
  return look;
}

QuadrupedLook GiraffeLook() {
  const auto knobs = [](Model& head) {
    AddNostrils(head, {0.2f, -0.25f, 2.2f});
    // The ball below is centred 0.05 above this tube's end with a radius of 0.2, so it closes the
    // tip. Move the two together.
    head.Tube({0.32f, 0.7f, -0.2f}, {0.4f, 1.7f, -0.35f}, 0.12f, 0.1f, Gold, 4).Mirror();
    head.Ball({0.4f, 1.75f, -0.35f}, 0.2f, Brown, 5).Mirror();
  };
  // The 0.08 given to AddMane repeats neckRadius by hand; change both, or the mane no longer fits
  // the neck.
  return {.name = "Giraffe",
          .height = 1.4f,
          .leg = 0.042f,
          .neck = {0, 1.25f, 0.35f},
          .neckRadius = 0.08f,
          .coat = Gold,
          .belly = Butter,
          .feet = DarkBrown,
          .head = {.radius = 0.14f,
                   .coat = Gold,
                   .muzzleLength = 1.3f,
                   .muzzleColor = Tan,
                   .nose = 0,
                   .ears = {.length = 1.1f, .width = 0.28f, .splay = 80, .inside = Cream},
                   .extras = knobs},
          .tail = {{0, -0.5f, -0.12f}, 0.02f, 0.045f, DarkBrown},
          .pattern = Patches(Brown, 0.11f, 0.42f),
          .extras = [](Model& model, const Skeleton& skeleton) { AddMane(model, skeleton, 0.08f, 0.03f, Brown); }};
}

QuadrupedLook TigerLook() {
  // The look holds a single head callback, so the stripes and the white cheek tufts have to share
  // one.
  const auto face = [](Model& head) {
    AddFaceStripes(head);
    head.Tube({0.6f, -0.4f, 0.1f}, {1.25f, -0.6f, -0.1f}, 0.42f, 0, White, 4).Mirror();
  };
  return {.name = "Tiger",
          .height = 1.05f,
          .length = 0.9f,
          .girth = {0.22f, 0.25f},
          .leg = 0.07f,
          .neck = {0, 0.2f, 0.3f},
          .neckRadius = 0.135f,
          .headTilt = 0,
          .coat = Orange,
          .feet = White,
          .paws = true,
          .head = {.radius = 0.21f,
                   .coat = Orange,
                   .muzzleLength = 0.4f,
                   .muzzle = {0.52f, 0.38f},
                   .muzzleColor = White,
                   .nose = 0.18f,
                   .noseColor = Coral,
                   .eye = 0.13f,
                   .frown = 14,
                   .ears = {.length = 0.65f, .width = 0.3f, .splay = 30, .round = true, .inside = White},
                   .extras = face},
          .tail = {{0, -0.2f, -0.8f}, 0.04f, 0.045f, Black},
          .pattern = Stripes(Charcoal)};
}

QuadrupedLook BearLook() {
  return {.name = "Bear",
          .height = 1.15f,
          .length = 0.75f,
          .girth = {0.35f, 0.37f},
          .leg = 0.11f,
          .neck = {0, 0.1f, 0.4f},
          .neckRadius = 0.19f,
          .coat = Brown,
          .belly = Brown * 1.15f,
          .feet = DarkBrown,
          .paws = true,
          .head = {.radius = 0.24f,
                   .coat = Brown,
                   .muzzleLength = 0.55f,
                   .muzzle = {0.44f, 0.38f},
                   .muzzleColor = Tan,
                   .nose = 0.22f,
                   .eye = 0.11f,
                   .ears = {.length = 0.65f, .width = 0.3f, .splay = 32, .round = true, .inside = Tan}},
          .tail = {{0, -0.03f, -0.2f}, 0.07f, 0.08f}};
}

QuadrupedLook PandaLook() {
  QuadrupedLook look = BearLook();
  look.name = "Panda";
  look.coat = look.belly = look.head.coat = look.head.muzzleColor = White;
  look.feet = Black;
  look.head.eyePatch = Charcoal;
  look.head.eye = 0.15f;
  look.head.ears.outside = look.head.ears.inside = Black;
  look.pattern = [](Piece coat) {
    // Black goes to the legs, below 0.5, and to a band round the shoulders, z 0.18 to 0.52. At
    // height 0.9, a spot at z 0.3 is 0.05 from the band's middle and turns black; one at z 0 is
    // 0.35 away and stays white. The limits are fixed numbers, so a bear of other proportions
    // needs new ones here.
    coat.Paint(Black, [](Vec3 middle, Vec3) { return middle.y < 0.5f || std::abs(middle.z - 0.35f) < 0.17f; });
  };
  return look;
}

QuadrupedLook RaccoonLook() {
  const auto mask = [](Model& head) { head.Box({0, 0.22f, 0.42f}, {1.8f, 0.5f, 0.55f}, Charcoal, 0.22f); };
  const auto ringedTail = [](Model& model, const Skeleton& skeleton) {
    std::vector<Section> rings;
    // The height grows with the square of i, so the tail curves upwards as it runs back: the last
    // ring is 0.196 up and 0.665 behind the root.
    for (int i = 0; i <= 7; ++i) {
      // The sine makes the middle plump: radius 0.06 at the root, 0.13 at i = 3, 0.034 at i = 7.
      // One more ring would take the sine of 3.5 and get a radius just below zero, so a longer
      // tail needs a smaller step in the angle.
      rings.push_back(
          {skeleton.At("Tail") + Vec3(0, 0.004f * i * i, -0.095f * i), Vec2(0.03f + 0.1f * std::sin(0.3f + i * 0.4f))});
    }
    model.Loft(rings, Silver, 6).PaintBands(Charcoal).Bone("Tail");
  };
  // The tail's reach is empty because ringedTail models the visible one.
  return {.name = "Raccoon",
          .height = 0.8f,
          .length = 0.6f,
          .girth = {0.25f, 0.26f},
          .leg = 0.055f,
          .neck = {0, 0.1f, 0.27f},
          .neckRadius = 0.13f,
          .coat = Grey,
          .belly = Silver,
          .socks = Charcoal,
          .paws = true,
          .head = {.radius = 0.19f,
                   .coat = Grey,
                   .muzzleLength = 0.65f,
                   .muzzle = {0.36f, 0.3f},
                   .muzzleColor = White,
                   .nose = 0.18f,
                   .eye = 0.12f,
                   .eyePatch = White,
                   .ears = {.length = 0.8f, .splay = 28, .inside = White, .outside = Charcoal},
                   .extras = mask},
          .tail = {.reach = {}},
          .extras = ringedTail};
}

QuadrupedLook RhinoLook() {
  const auto horns = [](Model& head) {
    head.Loft({{{0, 0, 1.6f}, Vec2(0.33f)}, {{0, 0.8f, 1.9f}, Vec2(0.2f)}, {{0, 1.6f, 1.8f}, Vec2(0.01f)}}, Cream, 5);
    head.Tube({0, 0.2f, 0.95f}, {0, 1, 1.05f}, 0.24f, 0, Cream, 5);
  };
  return {.name = "Rhino",
          .height = 1.5f,
          .length = 1.15f,
          .girth = {0.48f, 0.5f},
          .leg = 0.135f,
          .neck = {0, -0.03f, 0.5f},
          .neckRadius = 0.27f,
          .headTilt = 18,
          .coat = Grey,
          .belly = Grey * 1.12f,
          .feet = Asphalt,
          .head = {.radius = 0.32f,
                   .coat = Grey,
                   .muzzle = {0.62f, 0.55f},
                   .muzzleColor = Grey * 1.08f,
                   .nose = 0,
                   .eye = 0.1f,
                   .ears = {.length = 0.75f, .width = 0.22f, .splay = 22},
                   .extras = horns},
          .tail = {{0, -0.5f, -0.15f}, 0.03f, 0.05f, Charcoal}};
}

QuadrupedLook ElephantLook() {
  // Shared by the body, trunk and ears, which are separate pieces, so that their colours match.
  constexpr Color kHide = Lerp(Grey, Slate, 0.35f);
  const auto trunkAndEars = [=](Model& head) {
    // The trunk sinks to y -2.45, and its last ring climbs back to -2.3 further forward, which
    // curls the tip up.
    head.Loft({{{0, -0.1f, 0.7f}, Vec2(0.45f)},
               {{0, -0.55f, 1.25f}, Vec2(0.34f)},
               {{0, -1.4f, 1.42f}, Vec2(0.26f)},
               {{0, -2.1f, 1.4f}, Vec2(0.2f)},
               {{0, -2.45f, 1.75f}, Vec2(0.17f)},
               {{0, -2.3f, 2.1f}, Vec2(0.18f)}},
              kHide, 6);
    head.Loft({{{0.45f, -0.5f, 0.7f}, Vec2(0.14f)},
               {{0.6f, -1.05f, 1.3f}, Vec2(0.11f)},
               {{0.62f, -0.95f, 2}, Vec2(0.01f)}},
              White, 5)
        .Mirror();
    // Grouped so that hide and lining turn as one. The turn comes before the mirror, so the other
    // ear gets the opposite turn; a later turn would swing both the same way round a pivot on the
    // right.
    head.Group([&] {
          head.Ball({1.55f, -0.1f, -0.3f}, {0.9f, 1.2f, 0.12f}, kHide);
          // Smaller and 0.08 further forward than the hide, so it shows in front with a rim of
          // hide round it.
          head.Ball({1.55f, -0.1f, -0.22f}, {0.62f, 0.88f, 0.08f}, Pink);
        })
        .Turn(Euler(0, 22, 0), Vec3(0.8f, 0, -0.3f))
        .Mirror();
  };
  // The standard nose and ears are set to zero, since trunkAndEars supplies its own.
  return {.name = "Elephant",
          .height = 2.5f,
          .length = 1.45f,
          .girth = {0.72f, 0.76f},
          .leg = 0.22f,
          .neck = {0, 0.15f, 0.7f},
          .neckRadius = 0.42f,
          .headTilt = 0,
          .coat = kHide,
          .belly = kHide * 1.08f,
          .feet = Silver,
          .head = {.radius = 0.56f,
                   .coat = kHide,
                   .muzzleLength = 0.15f,
                   .muzzleColor = kHide,
                   .nose = 0,
                   .eye = 0.1f,
                   .ears = {.length = 0},
                   .extras = trunkAndEars},
          .tail = {{0, -0.9f, -0.25f}, 0.04f, 0.08f, Charcoal}};
}

BipedLook KoalaLook() {
  const auto nose = [](Model& head) { head.Ball({0, -0.05f, 1}, {0.26f, 0.42f, 0.25f}, Black, 6); };
  // The head's coat repeats the skin's Grey * 1.1f; they are separate fields and have to be kept
  // equal.
  return {.name = "Koala",
          .hipHeight = 0.42f,
          .torso = 0.5f,
          .chest = {0.22f, 0.19f},
          .waist = {0.26f, 0.23f},
          .armLength = 0.45f,
          .arm = 0.07f,
          .leg = 0.095f,
          .neckLength = 0.18f,
          .neckRadius = 0.13f,
          .skin = Grey * 1.1f,
          .belly = White,
          .hands = Charcoal,
          .feet = Charcoal,
          .footLength = 2.8f,
          .head = {.radius = 0.27f,
                   .coat = Grey * 1.1f,
                   .muzzleLength = 0.12f,
                   .muzzleColor = Silver,
                   .nose = 0,
                   .eye = 0.11f,
                   .ears = {.length = 1.1f, .width = 0.52f, .splay = 62, .round = true, .inside = White},
                   .extras = nose}};
}

BipedLook MonkeyLook() {
  return {.name = "Monkey",
          .hipHeight = 0.55f,
          .torso = 0.48f,
          .chest = {0.19f, 0.14f},
          .waist = {0.15f, 0.13f},
          .armLength = 0.66f,
          .neckLength = 0.15f,
          .neckRadius = 0.07f,
          .skin = Brown,
          .belly = Tan,
          .hands = Peach,
          .feet = Peach,
          .head = {.radius = 0.19f,
                   .coat = Brown,
                   .muzzleLength = 0.3f,
                   .muzzle = {0.58f, 0.42f},
                   .muzzleColor = Peach,
                   .nose = 0,
                   .eyePatch = Peach,
                   .ears = {.length = 0.75f, .splay = 95, .round = true, .inside = Peach},
                   .extras =
                       [](Model& head) {
                         AddNostrils(head, {0.13f, -0.18f, 1.2f});
                       }},
          .tail = {{0, 0.4f, -0.5f}, 0.028f, 0.028f}};
}

}  // namespace vandrel
