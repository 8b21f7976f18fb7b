/*
 * Describes five farm animals as `QuadrupedLook` values: sizes, colours and small functions that
 * add what the common body lacks. Head extras get only the head's model and place pieces relative
 * to it. Body extras also get the skeleton, measure from its bones and tie their pieces to them so
 * that they move along. The functions capture nothing, so a look can outlive the call that made
 * it.
 */
#include "content/actors/animals/farm_animals.h"

#include "engine/core/random.h"

namespace vandrel {

using namespace Palette;

QuadrupedLook HorseLook() {
  const auto face = [](Model& head) {
    // The nostrils lie about 0.9 beyond the muzzle length: 2.6 for 1.7 here, 1.66 for 0.75 on the
    // cow. Changing a muzzle's length means moving them too.
    AddNostrils(head, {0.25f, -0.25f, 2.6f});
    head.Box({0, 0.88f, 0.25f}, {0.45f, 0.3f, 0.9f}, Black, 0.12f).Turn(Vec3(20, 0, 0));
  };
  // The mane is given the neck radius again, as 0.125, and has to change with `neckRadius` or it
  // will sink into the neck or float off it. The `nose` of 0 goes with the nostrils added by
  // `face`.
  return {.name = "Horse",
          .height = 1.55f,
          .length = 1,
          .girth = {0.28f, 0.33f},
          .leg = 0.058f,
          .neck = {0, 0.6f, 0.42f},
          .neckRadius = 0.125f,
          .headTilt = 32,
          .coat = Brown,
          .belly = Brown * 1.12f,
          .socks = Cream,
          .feet = Charcoal,
          .head = {.radius = 0.165f,
                   .coat = Brown,
                   .muzzleLength = 1.7f,
                   .muzzle = {0.56f, 0.56f},
                   .muzzleColor = Tan,
                   .nose = 0,
                   .ears = {.length = 0.95f, .width = 0.24f, .splay = 14, .inside = DarkBrown},
                   .extras = face},
          .tail = {{0, -0.8f, -0.28f}, 0.06f, 0.1f, Black},
          .extras = [](Model& model, const Skeleton& skeleton) { AddMane(model, skeleton, 0.125f, 0.075f, Black); }};
}

QuadrupedLook CowLook() {
  const auto face = [](Model& head) {
    AddNostrils(head, {0.28f, -0.25f, 1.66f});
    // The horn's tip is root plus reach, here (1.1, 1.45, 0.05).
    AddHorns(head, {0.5f, 0.7f, -0.1f}, {0.6f, 0.75f, 0.15f}, 0.16f);
  };
  // The udder belongs to the hips and the collar and bell to the neck, so each follows its own
  // part when the cow moves.
  const auto udderAndBell = [](Model& model, const Skeleton& skeleton) {
    model.Ball(skeleton.At("Hips") + Vec3(0, -0.36f, 0.2f), {0.16f, 0.14f, 0.18f}, Pink, 6).Bone("Hips");
    const Vec3 collar = Lerp(skeleton.At("Neck"), skeleton.At("Head"), 0.55f);
    // The tilt matches the lean of the neck, whose offset of 0.22 up and 0.42 forward is about 62
    // degrees from upright. The radius of 0.22 clears the neck's 0.17.
    model.Ring(collar, 0.22f, 0.06f, Red, 8).Turn(Vec3(62, 0, 0)).Bone("Neck");
    model.Taper(collar + Vec3(0, -0.28f, 0.12f), {0.13f, 0.15f, 0.11f}, Vec2(0.55f), Gold).Bone("Neck");
  };
  // The black patches are painted over the white coat. A share of 0.36 sets the noise limit in
  // `Patches` to 0.444.
  return {.name = "Cow",
          .height = 1.35f,
          .length = 1,
          .girth = {0.36f, 0.39f},
          .leg = 0.072f,
          .neck = {0, 0.22f, 0.42f},
          .neckRadius = 0.17f,
          .headTilt = 14,
          .coat = White,
          .feet = Charcoal,
          .head = {.radius = 0.23f,
                   .coat = White,
                   .muzzleLength = 0.75f,
                   .muzzle = {0.7f, 0.52f},
                   .muzzleColor = Pink,
                   .nose = 0,
                   .eye = 0.14f,
                   .ears = {.length = 0.85f, .width = 0.28f, .splay = 95, .outside = Black},
                   .extras = face},
          .tail = {{0, -0.65f, -0.15f}, 0.025f, 0.055f, Black},
          .pattern = Patches(Black, 0.42f, 0.36f),
          .extras = udderAndBell};
}

QuadrupedLook SheepLook() {
  const auto forelock = [](Model& head) {
    head.Ball({0, 0.7f, -0.25f}, {0.85f, 0.55f, 0.85f}, White, 6).Roughen(0.1f);
  };
  const auto fleece = [](Model& model, const Skeleton& skeleton) {
    // A fixed seed gives the sheep the same fleece each time it is built.
    RandomSource random(5);
    for (int i = 0; i < 12; ++i) {
      // Each tuft is turned 137.5 degrees from the last and set 0.055 further forward, from z
      // -0.32 to 0.285. That winds them round the body without lining them up in rows.
      const Vec3 offset = AngleAxis(i * 137.5f, kForward) * kUp * 0.15f + kForward * (i * 0.055f - 0.32f);
      model.Ball(skeleton.At("Chest") + offset, random.Range(0.19f, 0.24f), White, 6)
          .Mottle(0.03f)
          .Bone(offset.z < 0 ? "Hips" : "Chest");
    }
  };
  // The white `eyePatch` sets the eyes off from the charcoal head.
  return {.name = "Sheep",
          .height = 0.85f,
          .length = 0.5f,
          .girth = {0.23f, 0.24f},
          .leg = 0.038f,
          .neck = {0, 0.17f, 0.24f},
          .neckRadius = 0.11f,
          .coat = White,
          .socks = Charcoal,
          .head = {.radius = 0.14f,
                   .coat = Charcoal,
                   .muzzleLength = 0.7f,
                   .muzzle = {0.52f, 0.48f},
                   .muzzleColor = Charcoal * 1.2f,
                   .nose = 0.2f,
                   .noseColor = Pink,
                   .eye = 0.14f,
                   .eyePatch = White,
                   .ears = {.length = 1, .width = 0.3f, .splay = 105},
                   .extras = forelock},
          .tail = {{0, -0.1f, -0.2f}, 0.06f, 0.07f},
          .extras = fleece};
}

QuadrupedLook DogLook() {
  const auto tongue = [](Model& head) {
    head.Box({0, -0.78f, 1.35f}, {0.36f, 0.1f, 0.6f}, Coral, 0.04f).Turn(Vec3(30, 0, 0));
  };
  const auto collar = [](Model& model, const Skeleton& skeleton) {
    // The collar sits 35% of the way from the neck bone to the head bone, tilted close to the
    // neck's own lean of about 37 degrees. Its radius of 0.115 leaves room around a neck of 0.085.
    model.Ring(Lerp(skeleton.At("Neck"), skeleton.At("Head"), 0.35f), 0.115f, 0.04f, Red, 8)
        .Turn(Vec3(38, 0, 0))
        .Bone("Neck");
  };
  // Besides the dog's own feet, `paws` decides the foot length that `Upright` gives its two-legged
  // form: 3.2 instead of 2.5.
  return {.name = "Dog",
          .height = 0.62f,
          .length = 0.44f,
          .girth = {0.135f, 0.15f},
          .leg = 0.036f,
          .neck = {0, 0.2f, 0.15f},
          .neckRadius = 0.085f,
          .headTilt = 0,
          .coat = Tan,
          .belly = Cream,
          .socks = Cream,
          .feet = Cream,
          .paws = true,
          .head = {.radius = 0.135f,
                   .coat = Tan,
                   .muzzleLength = 0.8f,
                   .muzzle = {0.45f, 0.38f},
                   .ears = {.length = 0.9f, .width = 0.36f, .splay = 16, .inside = Cream},
                   .extras = tongue},
          .tail = {{0, 0.26f, -0.03f}, 0.04f, 0.055f, Cream},
          .extras = collar};
}

QuadrupedLook RabbitLook() {
  const auto teeth = [](Model& head) { head.Box({0, -0.72f, 1.05f}, {0.3f, 0.32f, 0.08f}, White); };
  // The rabbit's only extra is on its head, so `Upright` keeps the teeth, whereas the body extras
  // of the other animals are not carried over.
  return {.name = "Rabbit",
          .height = 0.42f,
          .length = 0.22f,
          .girth = {0.13f, 0.14f},
          .leg = 0.03f,
          .neck = {0, 0.12f, 0.08f},
          .neckRadius = 0.07f,
          .headTilt = 0,
          .coat = White,
          .feet = White,
          .paws = true,
          .head = {.radius = 0.12f,
                   .coat = White,
                   .muzzleLength = 0.3f,
                   .muzzle = {0.55f, 0.4f},
                   .nose = 0.15f,
                   .noseColor = Coral,
                   .ears = {.length = 2.5f, .width = 0.36f, .splay = 10, .round = true},
                   .extras = teeth},
          .tail = {{0, 0.03f, -0.11f}, 0.04f, 0.055f}};
}

}  // namespace vandrel
