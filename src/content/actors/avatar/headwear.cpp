// Hair, beards, hats and accessories, around the bone "Head". Random people never get hats 4 and 6 or accessories 5
// and 9, so those are the silly ones.

#include "content/actors/avatar/figure.h"

namespace vandrel {
namespace {

using namespace Palette;
using Maker = std::function<void(Figure&, Model&)>;
using Makers = std::vector<std::pair<std::string, Maker>>;

/// The top of the head, and the back of it down to `nape`.
void Cap(Figure& figure, float nape, float slack = 0.016f) {
  // The skull part starts at 0.088, a little below the 0.1 where the box behind it ends, so the
  // two overlap without a gap.
  figure.Skull({0.088f, 0.16f}, Own::Hair, slack).Mottle(0.05f);
  // The centre is the midpoint of 0.1 and `nape` and the height is their difference, so the box
  // runs from 0.1 down to `nape`: with -0.06 it is centred on 0.02 and 0.16 tall. `nape` has to
  // stay below 0.1 or the height turns negative. Slack is doubled because it is needed on both
  // sides.
  figure.model.Box({0, (0.1f + nape) / 2, -0.085f}, {0.25f + 2 * slack, 0.1f - nape, 0.1f + 2 * slack},
                   Own::Hair * 0.92f, 0.025f);
}

void Sides(Model& model, float end) {
  // Hangs from 0.1 down to `end` by the same midpoint sum as the back of Cap: an `end` of -0.12
  // gives a centre of -0.01 and a height of 0.22.
  model.Box({0.135f, (0.1f + end) / 2, -0.005f}, {0.05f, 0.1f - end, 0.17f}, Own::Hair, 0.02f).Mirror();
}

Makers Hair(bool female) {
  Makers styles = {
      {"Short", [](Figure& f, Model&) { Cap(f, -0.06f); }},
      {"Bob", [](Figure& f, Model& m) { Cap(f, -0.13f), Sides(m, -0.12f); }},
      {"Long", [](Figure& f, Model& m) { Cap(f, -0.3f), Sides(m, -0.2f); }},
      {"Ponytail",
       [](Figure& f, Model& m) {
         Cap(f, -0.05f);
         // The tail's first ring, at z -0.13, lies within Cap's box, which reaches back to -0.151,
         // so its root doesn't show.
         m.Loft({{{0, 0.06f, -0.13f}, Vec2(0.03f)},
                 {{0, 0.02f, -0.22f}, Vec2(0.055f)},
                 {{0, -0.24f, -0.22f}, Vec2(0.015f)}},
                Own::Hair, 5);
       }},
      {"Cropped", [](Figure& f, Model&) { Cap(f, -0.02f, 0.005f); }},
      {"Curls",
       [](Figure& f, Model& m) {
         Cap(f, -0.07f);
         m.Ball({0, 0.14f, -0.055f}, {0.21f, 0.16f, 0.19f}, Own::Hair).Roughen(0.015f).Mottle(0.08f);
       }},
      {"Bun",
       [](Figure& f, Model& m) {
         Cap(f, -0.05f), m.Ball({0, 0.21f, -0.06f}, 0.07f, Own::Hair, 6);
       }},
      {"Quiff",
       [](Figure& f, Model& m) {
         Cap(f, -0.04f, 0.01f);
         m.Box({0, 0.175f, 0.07f}, {0.17f, 0.09f, 0.22f}, Own::Hair, 0.035f).Turn(Vec3(-16, 0, 0));
       }},
  };
  // The list opens with "Bob" for a woman and "Short" for a man; the other styles keep the same
  // index for both.
  if (female) std::swap(styles[0], styles[1]);
  return styles;
}

void Moustache(Model& model) {
  // Before the turn this half spans x -0.002 to 0.05, so it meets its mirror image in the middle;
  // -12 degrees about z lets the outer end droop.
  model.Box({0.024f, -0.064f, 0.135f}, {0.052f, 0.017f, 0.02f}, Own::Hair).Turn(Vec3(0, 0, -12)).Mirror();
}

Makers Beards() {
  return {{"Moustache", [](Figure&, Model& m) { Moustache(m); }},
          {"Goatee",
           [](Figure&, Model& m) {
             m.Taper({0, -0.155f, 0.115f}, {0.03f, 0.075f, 0.04f}, {2.2f, 1.2f}, Own::Hair);
           }},
          {"Chin strap",
           [](Figure& f, Model&) {
             f.Skull({-0.16f, -0.112f}, Own::Hair, 0.008f);
           }},
          {"Full beard", [](Figure& f, Model& m) {
             Moustache(m);
             f.Skull({-0.16f, -0.108f}, Own::Hair, 0.016f);
             m.Box({0.108f, -0.08f, 0.07f}, {0.055f, 0.11f, 0.11f}, Own::Hair, 0.015f).Mirror();
             m.Taper({0, -0.2f, 0.085f}, {0.06f, 0.09f, 0.05f}, {2.6f, 2}, Own::Hair);
           }}};
}

void Brimmed(Model& model, float brim, float height, Color color, Color band) {
  // Each pair is a radius and a height above the base: up the brim's edge, in to the crown, then
  // up to `height`.
  model.Lathe(kUp * 0.095f, {{brim, 0}, {brim, 0.014f}, {0.185f, 0.02f}, {0.165f, height}}, color, 10);
  // The band covers heights 0.015 to 0.05 above the hat's base, just outside the crown, so
  // `height` has to be more than 0.05.
  model.Lathe(kUp * 0.11f, {{0.19f, 0}, {0.186f, 0.035f}}, band, 10);
}

// Order matters: counting from 0, the two that random people skip are "Traffic cone" at 4 and
// "Crown" at 6. Hats shaped on the skull take a slack of 0.032 or more, at least twice Cap's
// default, so they cover hair that lies close to the head.
Makers Hats() {
  return {
      {"Cap",
       [](Figure& f, Model& m) {
         f.Skull({0.085f, 0.16f}, Red, 0.032f);
         m.Box({0, 0.095f, 0.2f}, {0.21f, 0.018f, 0.14f}, White, 0.008f);
       }},
      {"Beanie",
       [](Figure& f, Model& m) {
         f.Skull({0.07f, 0.16f}, Orange, 0.036f).PaintBands(Cream);
         m.Ball(kUp * 0.225f, 0.042f, Cream, 5);
       }},
      {"Sun hat", [](Figure&, Model& m) { Brimmed(m, 0.32f, 0.12f, Sand, Coral); }},
      {"Bowler", [](Figure&, Model& m) { Brimmed(m, 0.235f, 0.15f, Charcoal, Black); }},
      {"Traffic cone",
       [](Figure&, Model& m) {
         m.Box(kUp * 0.16f, {0.36f, 0.04f, 0.36f}, Orange);
         m.Loft({{kUp * 0.17f, Vec2(0.13f)},
                 {kUp * 0.3f, Vec2(0.095f), White},
                 {kUp * 0.39f, Vec2(0.07f), Orange},
                 {kUp * 0.56f, Vec2(0.025f)}},
                Orange);
       }},
      {"Hard hat",
       [](Figure& f, Model&) {
         f.Skull({0.09f, 0.16f}, Yellow, 0.042f), f.Skull({0.085f, 0.1f}, Gold, 0.065f);
       }},
      {"Crown", [](Figure&, Model& m) {
         m.Lathe(kUp * 0.14f, {{0.125f, 0}, {0.135f, 0.07f}}, Gold);
         m.Tube({0, 0.2f, 0.105f}, {0, 0.3f, 0.125f}, 0.035f, 0, Gold, 4).Repeat(6, Compose(kZero, Euler(0, 60, 0)));
       }}};
}

/// A frame around each eye, or with `lens` two lenses.
void Glasses(Model& model, Color frame, std::optional<Color> lens) {
  if (lens) {
    model.Box({0.053f, 0.008f, 0.145f}, {0.084f, 0.056f, 0.012f}, *lens, 0.006f).Mirror();
  } else {
    // A ring lies flat until turned, as the scarf's does, so 90 degrees about x stands it up to
    // face forward.
    model.Ring({0.053f, 0.008f, 0.143f}, 0.04f, 0.009f, frame, 6).Turn(Vec3(90, 0, 0)).Mirror();
  }
  model.Box({0, 0.022f, 0.145f}, {0.035f, 0.008f, 0.008f}, frame);
  model
      .Loft({{{0.09f, 0.02f, 0.143f}, Vec2(0.004f)},
             {{0.133f, 0.02f, 0.1f}, Vec2(0.004f)},
             {{0.133f, 0.02f, 0}, Vec2(0.004f)}},
            frame, 4)
      .Mirror();
}

// Counting from 0, "Clown nose" is 5 and "Toy antlers" is 9, the two kept from random people, so
// inserting an entry before them changes which ones are skipped.
Makers Accessories() {
  return {{"Glasses", [](Figure&, Model& m) { Glasses(m, Black, {}); }},
          {"Sunglasses", [](Figure&, Model& m) { Glasses(m, Black, Black); }},
          {"Scarf",
           [](Figure&, Model& m) {
             m.Ring(kDown * 0.18f, 0.095f, 0.075f, Red, 8);
             m.Box({0.06f, -0.28f, 0.16f}, {0.06f, 0.22f, 0.03f}, Red).Turn(Vec3(-18, 0, 0));
           }},
          {"Headphones",
           [](Figure&, Model& m) {
             m.Tube({0.125f, -0.01f, 0}, {0.185f, -0.01f, 0}, 0.055f, 0.045f, White).Mirror();
             m.Loft({{{0.17f, 0, 0}, Vec2(0.01f)}, {{0.15f, 0.16f, 0}, Vec2(0.012f)}, {{0, 0.205f, 0}, Vec2(0.012f)}},
                    Charcoal, 4)
                 .Mirror();
           }},
          {"Earrings",
           [](Figure&, Model& m) {
             m.Ball({0.145f, -0.065f, 0}, 0.018f, Gold, 4).Mirror();
           }},
          {"Clown nose",
           [](Figure&, Model& m) {
             m.Ball({0, -0.03f, 0.16f}, 0.038f, Red, 6);
           }},
          {"Bow tie",
           [](Figure&, Model& m) {
             m.Tube({0, -0.2f, 0.1f}, {0.06f, -0.2f, 0.1f}, 0.008f, 0.028f, Maroon, 4).Mirror();
           }},
          {"Red glasses", [](Figure&, Model& m) { Glasses(m, Red, {}); }},
          {"Ski goggles", [](Figure&, Model& m) { Glasses(m, White, Cyan); }},
          {"Toy antlers", [](Figure&, Model& m) {
             m.Tube({0.08f, 0.14f, 0}, {0.2f, 0.4f, 0}, 0.018f, 0.01f, Cream, 4).Mirror();
             // The branch starts on the main stem: at height 0.25 the stem is 0.11 / 0.26 of the
             // way up, which puts it at x 0.131.
             m.Tube({0.13f, 0.25f, 0}, {0.08f, 0.38f, 0.04f}, 0.014f, 0.008f, Cream, 4).Mirror();
           }}};
}

std::vector<ClothPreset> Presets(const Makers& makers, bool female) {
  std::vector<ClothPreset> presets;
  for (const auto& maker : makers) {
    // The maker is copied into the closure because the list it comes from is a temporary in
    // AddHeadwear. OnHead lets it place its shapes around the origin.
    presets.push_back(Preset(maker.first, female, [make = maker.second](Figure& figure) {
      figure.OnHead([&] { make(figure, figure.model); });
    }));
  }
  return presets;
}

}  // namespace

void AddHeadwear(Wardrobe& wardrobe, bool female) {
  wardrobe.hairPresets = Presets(Hair(female), female);
  wardrobe.beardPresets = Presets(Beards(), female);
  wardrobe.hatsPresets = Presets(Hats(), female);
  wardrobe.accessoryPresets = Presets(Accessories(), female);
}

}  // namespace vandrel
