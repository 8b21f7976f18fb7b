/*
 * Builds the mesh of each piece of equipment from simple solids. One table pairs a type's look,
 * which holds its mount and the points at its muzzles, with the function that builds it; LookOf,
 * ItemMesh and WearableTypes all read that table, so a new item needs a row there as well as a
 * function. The builders share a frame in which +z is forward and y is up. Parts with meshes of
 * their own, such as the chainsaw's chain, are built outside the table.
 */
#include "content/items/equipment/item_models.h"

#include <map>

#include "content/art/model.h"
#include "engine/core/enum.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

using namespace Palette;
using T = VEquipType;

// Small parts that guns are put together from. Barrels run along +z from `z`.

void Barrel(Model& m, Vec3 start, float length, float radius, Color color, int sides = 8) {
  m.Tube(start, start + kForward * length, radius, radius, color, sides);
}

// `at` is the top of the grip: the box's centre lies half a length lower, so a longer grip grows
// downwards only.
void Grip(Model& m, Vec3 at, Color color, float length = 0.12f) {
  m.Box(at + Vec3(0, -length / 2, -0.01f), {0.045f, length, 0.06f}, color, 0.012f).Turn({-15, 0, 0});
}

void Stock(Model& m, float back, Color color) {
  m.Profile({0, 0, 0}, {{0, 0.02f}, {0, -0.04f}, {-back, -0.09f}, {-back, 0.03f}}, 0.05f, color);
}

void Scope(Model& m, Vec3 at, float length) {
  m.Tube(at, at + kForward * length, 0.028f, 0.028f, Black, 8);
  m.Ball(at + kForward * length, {0.03f, 0.03f, 0.01f}, Glow(Sky), 8);
}

/// A plain gun: a receiver, a barrel, a grip and a magazine.
void Rifle(Model& m, float length, Color body, Color trim, float barrel = 0.3f) {
  // The receiver runs from z = -0.1 to length - 0.1, where the barrel starts. The muzzle is
  // therefore at length - 0.1 + barrel: the AK47's 0.42 and 0.22 give 0.54. Changing either number
  // means moving the gun's point in Recipes too. Stocks, scopes and magazines are left to the
  // callers.
  m.Box({0, 0, length / 2 - 0.1f}, {0.06f, 0.09f, length}, body, 0.012f);
  Barrel(m, {0, 0.015f, length - 0.1f}, barrel, 0.018f, trim);
  Grip(m, {0, -0.045f, 0}, trim);
}

void DesertEagle(Model& m) {
  m.Box({0, 0.02f, 0.09f}, {0.05f, 0.06f, 0.26f}, Silver, 0.01f);
  m.Box({0, -0.02f, 0.07f}, {0.045f, 0.03f, 0.2f}, Grey, 0.01f);
  Grip(m, {0, -0.04f, 0}, Black, 0.14f);
  m.Box({0, 0.055f, 0.2f}, {0.012f, 0.015f, 0.012f}, Black);
}

void GoldenGun(Model& m) {
  m.Box({0, 0.02f, 0.1f}, {0.055f, 0.065f, 0.3f}, Gold, 0.012f).Mottle(0.06f);
  Barrel(m, {0, 0.02f, 0.24f}, 0.06f, 0.02f, Yellow);
  Grip(m, {0, -0.04f, 0}, Maroon, 0.14f);
  m.Ball({0, 0.06f, 0.05f}, 0.02f, Glow(Butter), 6);
}

void AK47(Model& m) {
  Rifle(m, 0.42f, Charcoal, Black, 0.22f);
  m.Box({0, -0.02f, 0.25f}, {0.055f, 0.05f, 0.18f}, Brown, 0.01f);
  Stock(m, 0.2f, Brown);
  m.Box({0, -0.11f, 0.15f}, {0.04f, 0.13f, 0.06f}, Black).Turn({25, 0, 0});
}

void MiniGun(Model& m) {
  // Six barrels stand 60 degrees apart on a circle of radius 0.035, which also puts neighbours
  // 0.035 apart. At 0.012 thick in radius, they keep a gap of 0.011.
  for (int i = 0; i < 6; ++i) {
    const float a = i * 60 * kDegToRad;
    Barrel(m, {std::cos(a) * 0.035f, std::sin(a) * 0.035f, 0}, 0.55f, 0.012f, Grey, 5);
  }
  m.Tube({0, 0, -0.12f}, {0, 0, 0.12f}, 0.075f, 0.075f, Olive, 10);
  // A ring lies flat, with its axis up, until it is turned. The quarter turn about x makes it
  // circle the barrels.
  m.Ring({0, 0, 0.45f}, 0.06f, 0.02f, Charcoal, 10).Turn({90, 0, 0});
  m.Box({0.09f, -0.03f, -0.05f}, {0.08f, 0.09f, 0.14f}, Olive, 0.02f);
}

void Remington(Model& m) {
  Rifle(m, 0.5f, Brown, Black, 0.3f);
  m.Box({0, -0.045f, 0.45f}, {0.045f, 0.04f, 0.14f}, DarkBrown, 0.01f);
  Stock(m, 0.22f, Brown);
  Scope(m, {0, 0.08f, 0.08f}, 0.2f);
}

void Rpg(Model& m) {
  Barrel(m, {0, 0, -0.25f}, 0.6f, 0.045f, Olive, 10);
  // A lathed shape rises along y, so a quarter turn about its base lays the warhead forward. The
  // base stays at z = 0.35, where the tube ends (-0.25 + 0.6).
  m.Lathe({0, 0, 0.35f}, {{0.03f, 0}, {0.07f, 0.08f}, {0.07f, 0.14f}, {0, 0.26f}}, Green, 8)
      .Turn({90, 0, 0}, Vec3(0, 0, 0.35f));
  Grip(m, {0, -0.05f, 0}, Black);
  m.Box({0, 0.07f, 0.05f}, {0.02f, 0.05f, 0.04f}, Black);
}

void RocketPods(Model& m) {
  for (const float x : {-0.22f, 0.22f}) {
    m.Box({x, 0.05f, 0}, {0.2f, 0.2f, 0.34f}, Slate, 0.03f);
    for (int i = 0; i < 4; ++i) {
      // i % 2 picks the column and i / 2, a whole-number division, the row; taking off 0.5 centres
      // the four on the pod. For i = 2 the offsets are -0.045 across and +0.045 up. z = 0.17 is
      // the front face of the 0.34 deep box.
      m.Ring({x + (i % 2 - 0.5f) * 0.09f, 0.05f + (i / 2 - 0.5f) * 0.09f, 0.17f}, 0.033f, 0.012f, Red, 8)
          .Turn({90, 0, 0});
    }
  }
  m.Box({0, -0.02f, 0}, {0.3f, 0.05f, 0.08f}, Charcoal);
}

void GrenadeBelt(Model& m) {
  Rifle(m, 0.3f, Olive, Charcoal, 0.12f);
  m.Tube({0, 0.015f, 0.1f}, {0, 0.015f, 0.32f}, 0.04f, 0.04f, Olive, 8);
  for (int i = 0; i < 3; ++i) m.Ball({0.05f, -0.06f, 0.02f + i * 0.07f}, {0.03f, 0.036f, 0.03f}, Green);
}

void RabbitGun(Model& m) {
  m.Ball({0, 0.03f, 0.06f}, {0.08f, 0.07f, 0.14f}, White, 8);
  Barrel(m, {0, 0.02f, 0.16f}, 0.14f, 0.025f, Orange);
  // The lean comes before the mirroring, so that the copy leans the other way and the ears spread
  // apart.
  m.Ball({0.035f, 0.14f, 0}, {0.02f, 0.09f, 0.012f}, White, 6).Turn({0, 0, -12}).Mirror();
  // Shares the outer ear's place and lean but sits 0.006 further forward, so the pink shows only
  // from the front.
  m.Ball({0.035f, 0.14f, 0.006f}, {0.01f, 0.06f, 0.008f}, Pink, 6).Turn({0, 0, -12}).Mirror();
  m.Ball({0.04f, 0.06f, 0.16f}, 0.014f, Black, 5).Mirror();
  Grip(m, {0, -0.04f, 0}, Pink);
}

void SubMachineGun(Model& m) {
  Rifle(m, 0.26f, Black, Charcoal, 0.1f);
  m.Box({0, -0.1f, 0.06f}, {0.035f, 0.14f, 0.04f}, Charcoal);
  m.Box({0, 0.055f, 0.05f}, {0.03f, 0.02f, 0.18f}, Grey);
}

void Revolver(Model& m) {
  Barrel(m, {0, 0.025f, 0.08f}, 0.18f, 0.02f, Silver);
  m.Tube({0, 0.02f, 0.02f}, {0, 0.02f, 0.1f}, 0.045f, 0.045f, Grey, 6);
  m.Box({0, 0.02f, 0.0f}, {0.04f, 0.06f, 0.08f}, Silver, 0.01f);
  Grip(m, {0, -0.03f, -0.02f}, Brown, 0.13f);
}

void P01(Model& m) {
  m.Box({0, 0.02f, 0.08f}, {0.07f, 0.08f, 0.22f}, White, 0.03f);
  m.Ring({0, 0.02f, 0.2f}, 0.04f, 0.015f, Glow(Magenta), 10).Turn({90, 0, 0});
  m.Box({0, 0.07f, 0.05f}, {0.03f, 0.02f, 0.12f}, Glow(Magenta));
  Grip(m, {0, -0.04f, 0}, Charcoal);
}

void GLA01(Model& m) {
  Barrel(m, {0, 0.02f, 0}, 0.3f, 0.045f, Charcoal, 10);
  m.Tube({0, -0.03f, 0.02f}, {0, -0.03f, 0.16f}, 0.07f, 0.07f, Teal, 10);
  m.Ring({0, 0.02f, 0.3f}, 0.045f, 0.015f, Glow(Cyan), 10).Turn({90, 0, 0});
  Grip(m, {0, -0.08f, -0.04f}, Black);
}

// Only the body. The barrels come from GatlingBarrelMesh, which lets them turn while this stays
// still.
void GAT01(Model& m) {
  m.Box({0, 0, 0}, {0.16f, 0.1f, 0.16f}, Coral, 0.03f);
  m.Box({0, -0.06f, -0.02f}, {0.04f, 0.05f, 0.1f}, Charcoal);
}

/// One of the gatling's spinning barrel clusters.
void GatlingBarrel(Model& m) {
  // The three barrels are spread evenly round the z axis, so the mesh can spin about its own
  // origin without wobbling. They end at z = 0.34, the depth of both GAT01 points in Recipes.
  for (int i = 0; i < 3; ++i) {
    const float a = i * 120 * kDegToRad;
    Barrel(m, {std::cos(a) * 0.022f, std::sin(a) * 0.022f, 0}, 0.34f, 0.011f, Grey, 5);
  }
  m.Ring({0, 0, 0.28f}, 0.035f, 0.012f, Coral, 8).Turn({90, 0, 0}, Vec3(0, 0, 0.28f));
}

void SG01(Model& m) {
  Rifle(m, 0.36f, Red, Black, 0.26f);
  // The lower tube ends at 0.2 + 0.3 = 0.5, just short of the upper barrel's 0.36 - 0.1 + 0.26 =
  // 0.52.
  Barrel(m, {0, -0.025f, 0.2f}, 0.3f, 0.016f, Black);
  m.Box({0, -0.03f, 0.35f}, {0.05f, 0.045f, 0.1f}, Maroon, 0.012f);
  Stock(m, 0.18f, Black);
}

void FT01(Model& m) {
  m.Tube({0, 0, -0.06f}, {0, 0, 0.14f}, 0.06f, 0.05f, Navy, 8);
  // Rings at z = 0.17, 0.23 and 0.29 shrink from radius 0.05 to 0.04 and 0.03, narrowing towards
  // the glowing ball at 0.32.
  for (int i = 0; i < 3; ++i) m.Ring({0, 0, 0.17f + i * 0.06f}, 0.05f - i * 0.01f, 0.012f, Gold, 10).Turn({90, 0, 0});
  m.Ball({0, 0, 0.32f}, 0.04f, Glow(Cyan), 8);
  Grip(m, {0, -0.06f, -0.02f}, Black);
}

void DMR01(Model& m) {
  Rifle(m, 0.46f, Sand, Charcoal, 0.38f);
  Stock(m, 0.22f, Sand);
  Scope(m, {0, 0.085f, 0.02f}, 0.26f);
  m.Box({0, -0.1f, 0.14f}, {0.035f, 0.1f, 0.05f}, Charcoal);
}

void SMG02(Model& m) {
  // The outline is drawn from the side, as distance along z and height, and 0.065 is its width.
  // Its nose reaches z = 0.05 + 0.2 = 0.25, so the barrel, starting at 0.24, leaves no gap.
  m.Profile({0, 0, 0.05f}, {{-0.1f, -0.04f}, {0.16f, -0.04f}, {0.2f, 0.02f}, {0.16f, 0.06f}, {-0.1f, 0.06f}}, 0.065f,
            Sky);
  Barrel(m, {0, 0.01f, 0.24f}, 0.06f, 0.016f, Charcoal);
  m.Box({0, -0.1f, 0.1f}, {0.035f, 0.12f, 0.04f}, Navy);
  Grip(m, {0, -0.05f, -0.02f}, Navy);
}

void LMG01(Model& m) {
  Rifle(m, 0.48f, Pine, Black, 0.3f);
  m.Box({0.0f, -0.08f, 0.12f}, {0.1f, 0.1f, 0.12f}, Olive, 0.015f);
  // One leg of the stand; it starts at x = 0, so the mirrored leg meets it under the barrel.
  m.Tube({0, -0.01f, 0.55f}, {0.07f, -0.16f, 0.6f}, 0.008f, 0.008f, Black, 4).Mirror();
  Stock(m, 0.18f, Pine);
}

void EG01(Model& m) {
  m.Box({0, 0.02f, 0.1f}, {0.08f, 0.1f, 0.3f}, Lime, 0.03f);
  Barrel(m, {0, 0.02f, 0.25f}, 0.1f, 0.03f, Charcoal);
  m.Ball({0, 0.02f, 0.36f}, 0.03f, Glow(Lime), 8);
  m.Tube({0.05f, 0.05f, -0.05f}, {0.05f, 0.05f, 0.2f}, 0.012f, 0.012f, Glow(Lime), 5).Mirror();
  Grip(m, {0, -0.05f, 0}, Charcoal);
}

/// The power pack that the EG01 wears on the back.
void EG01Pack(Model& m) {
  m.Box({0, 0.08f, 0}, {0.22f, 0.16f, 0.12f}, Charcoal, 0.03f);
  m.Tube({0, 0.08f, -0.08f}, {0, 0.08f, 0.08f}, 0.05f, 0.05f, Glow(Lime), 8).Turn({0, 90, 0}, Vec3(0, 0.08f, 0));
}

void GatlingGun(Model& m) {
  for (int i = 0; i < 6; ++i) {
    const float a = i * 60 * kDegToRad;
    // Starts at z = 0.05 and is 0.45 long, which gives the 0.5 of its point in Recipes.
    Barrel(m, {std::cos(a) * 0.04f, std::sin(a) * 0.04f, 0.05f}, 0.45f, 0.012f, Gold, 5);
  }
  m.Tube({0, 0, -0.1f}, {0, 0, 0.1f}, 0.08f, 0.08f, Purple, 10);
  m.Box({0, -0.1f, -0.02f}, {0.12f, 0.06f, 0.12f}, Gold, 0.02f);
}

void Sushi(Model& m) {
  m.Tube({0, 0, -0.08f}, {0, 0, 0.3f}, 0.06f, 0.055f, Grass, 8);
  for (int i = 0; i < 3; ++i) m.Ring({0, 0, i * 0.12f}, 0.062f, 0.01f, Pine, 8).Turn({90, 0, 0});
  m.Box({0, 0.09f, 0.04f}, {0.08f, 0.05f, 0.14f}, White, 0.02f);
  // Spans y = 0.11 to 0.13, dipping 0.005 into the white block, whose top is at 0.115, so no slit
  // shows between them.
  m.Box({0, 0.12f, 0.04f}, {0.09f, 0.02f, 0.16f}, Coral, 0.008f);
  Grip(m, {0, -0.06f, -0.02f}, Brown);
}

void Chainsaw(Model& m) {
  m.Box({0, 0.02f, -0.04f}, {0.1f, 0.12f, 0.16f}, Orange, 0.03f);
  m.Ring({0, 0.1f, -0.04f}, 0.05f, 0.012f, Black, 8).Turn({0, 0, 90}, Vec3(0, 0.1f, -0.04f));
  m.Box({0, 0.0f, 0.22f}, {0.02f, 0.07f, 0.38f}, Silver, 0.01f);
}

/// The chain round the blade, with its teeth along both edges; it runs by sliding one tooth's length along the blade.
void Chain(Model& m) {
  for (const float y : {0.036f, -0.036f}) {
    m.Box({0, y, 0}, {0.026f, 0.012f, 0.4f}, Charcoal);
    // Scaling y by 1.25 moves the teeth outwards on both edges, as y carries the sign: to 0.045
    // and -0.045. Twenty teeth 0.02 apart run from z = -0.19 to 0.19. A slide of 0.02 puts each
    // tooth where its neighbour was, so the motion can loop without a visible jump; a new spacing
    // needs a new slide.
    m.Box({0, y * 1.25f, -0.19f}, {0.03f, 0.012f, 0.009f}, Charcoal).Repeat(20, Vec3(0, 0, 0.02f));
  }
  m.Tube({0, -0.036f, 0.2f}, {0, 0.036f, 0.2f}, 0.013f, 0.013f, Charcoal, 6);
}

// Both koala types share this shape and differ only in colour. The ears are mixed from the fur,
// 40% of the way to white, so they follow whatever colour is passed.
void KoalaBeam(Model& m, Color fur, Color glow) {
  m.Ball({0, 0.02f, 0.05f}, {0.1f, 0.09f, 0.09f}, fur);
  m.Ball({0.09f, 0.09f, 0.03f}, {0.06f, 0.06f, 0.025f}, Lerp(fur, White, 0.4f)).Mirror();
  m.Ball({0, 0.0f, 0.14f}, {0.035f, 0.045f, 0.03f}, Black);
  m.Ball({0.04f, 0.05f, 0.12f}, 0.013f, Black, 5).Mirror();
  m.Tube({0, -0.04f, 0.08f}, {0, -0.04f, 0.2f}, 0.03f, 0.04f, glow, 8);
}

void Boots(Model& m) {
  m.Box({0, 0.06f, 0.02f}, {0.1f, 0.12f, 0.2f}, Red, 0.03f);
  m.Box({0, 0.01f, 0.03f}, {0.11f, 0.03f, 0.22f}, White, 0.01f);
  m.Box({0, 0.08f, 0.07f}, {0.105f, 0.015f, 0.02f}, White).Repeat(2, Vec3(0, 0.025f, -0.01f));
}

void FlightUnit(Model& m) {
  m.Box({0, 0.1f, 0}, {0.2f, 0.22f, 0.12f}, Silver, 0.04f);
  m.Tube({0.07f, 0.02f, -0.04f}, {0.07f, -0.06f, -0.04f}, 0.035f, 0.045f, Charcoal, 8).Mirror();
  // The wing tilts about its root at x = 0.1 and is mirrored afterwards, so both wings rise
  // evenly.
  m.Extrude({0.18f, 0.16f, 0}, {{-0.08f, -0.03f}, {0.3f, 0.05f}, {0.32f, 0.1f}, {-0.08f, 0.05f}}, 0.02f, Sky)
      .Turn({0, 0, 10}, Vec3(0.1f, 0.16f, 0))
      .Mirror();
}

void JumpJets(Model& m) {
  for (const float x : {-0.1f, 0.1f}) {
    m.Tube({x, 0.18f, 0}, {x, 0.02f, 0}, 0.05f, 0.05f, Red, 8);
    m.Tube({x, 0.02f, 0}, {x, -0.03f, 0}, 0.04f, 0.055f, Charcoal, 8);
    // The cap starts with the tank's own radius, 0.05, at the tank's top, so the two join without
    // a step.
    m.Lathe({x, 0.18f, 0}, {{0.05f, 0}, {0.03f, 0.05f}, {0, 0.07f}}, White, 8);
  }
  m.Box({0, 0.1f, -0.02f}, {0.12f, 0.05f, 0.04f}, Grey);
}

void Jukebox(Model& m) {
  m.Box({0, 0.14f, 0}, {0.26f, 0.28f, 0.14f}, Maroon, 0.02f);
  m.Tube({0, 0.28f, -0.07f}, {0, 0.28f, 0.07f}, 0.13f, 0.13f, Gold, 12).Turn({0, 90, 0}, Vec3(0, 0.28f, 0));
  // The body's front face is at z = 0.07; lying 0.001 in front of it keeps the panel from
  // flickering against the wood.
  m.Panel({0, 0.2f, 0.071f}, {0.18f, 0.1f}, kForward, Glow(Butter));
  m.Box({0, 0.07f, 0.072f}, {0.2f, 0.06f, 0.01f}, Charcoal);
  m.Tube({-0.09f, 0.05f, 0.073f}, {0.09f, 0.05f, 0.073f}, 0.012f, 0.012f, Glow(Magenta), 5);
}

void NoDamage(Model& m) {
  m.Ring({0, 0.05f, 0}, 0.14f, 0.025f, Glow(Sky), 14);
  m.Profile({0, 0.16f, 0}, {{-0.06f, 0.06f}, {0.06f, 0.06f}, {0.06f, -0.01f}, {0, -0.08f}, {-0.06f, -0.01f}}, 0.02f,
            Blue)
      .Turn({0, 90, 0}, Vec3(0, 0.16f, 0));
}

void MaxPower(Model& m) {
  m.Lathe({0, 0, 0}, {{0.1f, 0}, {0.11f, 0.06f}, {0.1f, 0.07f}}, Gold, 10);
  for (int i = 0; i < 5; ++i) {
    // The turn is about the crown's axis, not the spike itself: steps of 72 degrees carry the five
    // spikes round the rim. Turned in place, they would all stand at x = 0.1. The balls below need
    // the same turn to stay on the tips.
    m.Tube({0.1f, 0.06f, 0}, {0.1f, 0.14f, 0}, 0.02f, 0, Gold, 4).Turn({0, i * 72.f, 0}, kZero);
    m.Ball({0.1f, 0.15f, 0}, 0.016f, Glow(Red), 5).Turn({0, i * 72.f, 0}, kZero);
  }
}

void ChinaHead(Model& m) {
  m.Ball({0, 0.06f, 0.02f}, {0.14f, 0.11f, 0.15f}, Red);
  m.Box({0, 0.02f, 0.14f}, {0.2f, 0.05f, 0.06f}, White, 0.02f);
  m.Ball({0.07f, 0.12f, 0.12f}, 0.035f, Gold, 6).Mirror();
  m.Ball({0.07f, 0.12f, 0.145f}, 0.015f, Black, 5).Mirror();
  m.Tube({0, 0.17f, 0.06f}, {0, 0.26f, 0.02f}, 0.025f, 0, Gold, 5);
  m.Ball({0.12f, 0.1f, -0.02f}, {0.03f, 0.06f, 0.05f}, Yellow, 6).Roughen(0.01f).Mirror();
}

void ChinaHip(Model& m) {
  m.Tube({0, 0.1f, 0}, {0, -0.05f, 0}, 0.01f, 0.01f, Brown, 4);
  for (int i = 0; i < 5; ++i)
    m.Tube({0, 0.08f - i * 0.035f, 0}, {0, 0.065f - i * 0.035f, 0.05f}, 0.014f, 0.014f, Red, 6);
  m.Ball({0, -0.07f, 0}, {0.06f, 0.07f, 0.06f}, Red, 8);
  // Two rings, at y = -0.07 and -0.03, are then lowered together by 0.02 to -0.09 and -0.05,
  // evenly about the lantern's middle at -0.07.
  m.Ring({0, -0.07f, 0}, 0.062f, 0.01f, Gold, 10).Repeat(2, Vec3(0, 0.04f, 0)).Move({0, -0.02f, 0});
  m.Tube({0, -0.14f, 0}, {0, -0.2f, 0}, 0.012f, 0.02f, Gold, 5);
}

void Fish(Model& m) {
  // Faces whose normal points clearly downwards get the pale colour, which gives a light belly
  // without a second solid.
  m.Ball({0, 0.02f, 0.08f}, {0.06f, 0.08f, 0.18f}, Sea, 8).Paint(Ice, [](Vec3, Vec3 n) { return n.y < -0.3f; });
  // The tail is cut out across x; a quarter turn about its root swings it into line with the body.
  m.Extrude({0, 0.02f, -0.12f}, {{0, 0}, {0.07f, 0.07f}, {0.07f, -0.07f}}, 0.015f, Sky)
      .Turn({0, 90, 0}, Vec3(0, 0.02f, -0.12f));
  m.Ball({0.04f, 0.05f, 0.2f}, 0.015f, Black, 5).Mirror();
  m.Ring({0, 0.02f, 0.26f}, 0.02f, 0.008f, Coral, 8).Turn({90, 0, 0}, Vec3(0, 0.02f, 0.26f));
}

void Key(Model& m) {
  m.Ring({0, 0.0f, 0}, 0.08f, 0.025f, Gold, 12).Turn({90, 0, 0}, kZero);
  m.Box({0, 0, 0.2f}, {0.03f, 0.03f, 0.24f}, Gold);
  m.Box({0, -0.035f, 0.28f}, {0.025f, 0.05f, 0.03f}, Gold).Repeat(2, Vec3(0, 0, 0.05f));
  m.Ball({0, 0, 0}, 0.03f, Glow(Yellow), 6);
}

// `build` is a plain function pointer, so a lambda used for it can't capture anything; the koalas'
// colours are written inside theirs.
struct Recipe {
  ItemLook look;
  void (*build)(Model&);
};

// Made on the first call and kept until the program ends, so it is ready even while other files'
// globals are being set up, and references into it stay valid. The points sit at or just beyond
// the muzzles and must be moved by hand with the models. Items without a muzzle have an empty
// list.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {{T::DLC_Chainsaw, Mount::Head, {}}, Chainsaw},
      {{T::DesertEagle, Mount::Head, {{0, 0.02f, 0.23f}}}, DesertEagle},
      {{T::AK47, Mount::Head, {{0, 0.015f, 0.55f}}}, AK47},
      {{T::MiniGun, Mount::Head, {{0, 0, 0.56f}}}, MiniGun},
      {{T::Remington, Mount::Head, {{0, 0.015f, 0.7f}}}, Remington},
      {{T::Rpg, Mount::Head, {{0, 0, 0.36f}}}, Rpg},
      {{T::RocketPods, Mount::Back, {{-0.22f, 0.05f, 0.18f}, {0.22f, 0.05f, 0.18f}}}, RocketPods},
      {{T::Grenade, Mount::Head, {{0, 0.015f, 0.33f}}}, GrenadeBelt},
      {{T::RabbitGun, Mount::Head, {{0, 0.02f, 0.3f}}}, RabbitGun},
      {{T::SubMachineGun, Mount::Head, {{0, 0.015f, 0.26f}}}, SubMachineGun},
      {{T::Revolver, Mount::Head, {{0, 0.025f, 0.26f}}}, Revolver},
      {{T::Boots, Mount::Back, {}}, Boots},
      {{T::P01, Mount::Head, {{0, 0.02f, 0.21f}}}, P01},
      {{T::GLA01, Mount::Head, {{0, 0.02f, 0.31f}}}, GLA01},
      {{T::GAT01, Mount::Head, {{0.06f, 0, 0.34f}, {-0.06f, 0, 0.34f}}}, GAT01},
      {{T::SG01, Mount::Head, {{0, 0.015f, 0.56f}}}, SG01},
      {{T::FT01, Mount::Head, {{0, 0, 0.33f}}}, FT01},
      {{T::DMR01, Mount::Head, {{0, 0.015f, 0.74f}}}, DMR01},
      {{T::SMG02, Mount::Head, {{0, 0.01f, 0.3f}}}, SMG02},
      {{T::LMG01, Mount::Head, {{0, 0.015f, 0.68f}}}, LMG01},
      {{T::LA, Mount::Back, {}}, JumpJets},
      {{T::FlightUnit, Mount::Back, {}}, FlightUnit},
      {{T::EG01, Mount::Head, {{0, 0.02f, 0.37f}}}, EG01},
      {{T::Juke, Mount::Back, {}}, Jukebox},
      {{T::NoDamage, Mount::Head, {}}, NoDamage},
      {{T::MaxPower, Mount::Head, {}}, MaxPower},
      {{T::DLC_KoalaBeam, Mount::Head, {{0, -0.04f, 0.2f}}}, [](Model& m) { KoalaBeam(m, Grey, Glow(Cyan)); }},
      {{T::DLC_KoalaBeam_Holo, Mount::Head, {{0, -0.04f, 0.2f}}},
       [](Model& m) { KoalaBeam(m, Glow(Lavender), Glow(Magenta)); }},
      {{T::DLC_GoldenGun, Mount::Head, {{0, 0.02f, 0.3f}}}, GoldenGun},
      {{T::DLC_GatlingGun, Mount::Head, {{0, 0, 0.5f}}}, GatlingGun},
      {{T::DLC_Sushi, Mount::Head, {{0, 0, 0.31f}}}, Sushi},
      {{T::Key, Mount::Head, {}}, Key},
      {{T::ChinaHead, Mount::Head, {}}, ChinaHead},
      {{T::ChinaHip, Mount::Back, {}}, ChinaHip},
      {{T::Fish, Mount::Head, {{0, 0.02f, 0.27f}}}, Fish},
  };
  return recipes;
}

// Searches from the top, so the first row for a type wins. A type without a row throws
// std::out_of_range, which reaches the callers of LookOf, and those of ItemMesh when the mesh is
// built.
const Recipe& RecipeOf(VEquipType type) {
  for (const Recipe& recipe : Recipes()) {
    if (recipe.look.type == type) return recipe;
  }
  throw std::out_of_range(fmt::format("no look for {}", EnumName(type)));
}

}  // namespace

const ItemLook& LookOf(VEquipType type) { return RecipeOf(type).look; }

std::shared_ptr<Mesh> ItemMesh(VEquipType type) {
  return Shared<Mesh>(fmt::format("Equipment/{}", EnumName(type)), [type] {
    Model model;
    RecipeOf(type).build(model);
    return model.Build();
  });
}

// Keeps the table's order and leaves out only the key, which LookOf and ItemMesh still accept. The
// list is made once, on the first call.
const std::vector<VEquipType>& WearableTypes() {
  static const std::vector<VEquipType> types = [] {
    std::vector<VEquipType> all;
    for (const Recipe& recipe : Recipes()) {
      if (recipe.look.type != T::Key) all.push_back(recipe.look.type);
    }
    return all;
  }();
  return types;
}

// The name extends the gun's own with a further part, so the barrels and the body are stored as
// separate meshes.
std::shared_ptr<Mesh> GatlingBarrelMesh() {
  return Shared<Mesh>("Equipment/GAT01/Barrel", [] {
    Model model;
    GatlingBarrel(model);
    return model.Build();
  });
}

std::shared_ptr<Mesh> EG01PackMesh() {
  return Shared<Mesh>("Equipment/EG01/Pack", [] {
    Model model;
    EG01Pack(model);
    return model.Build();
  });
}

std::shared_ptr<Mesh> ChainMesh() {
  return Shared<Mesh>("Equipment/DLC_Chainsaw/Chain", [] {
    Model model;
    Chain(model);
    return model.Build();
  });
}

}  // namespace vandrel
