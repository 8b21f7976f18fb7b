// One-colour icons for what the player does.

#include "content/screens/kit/icons.h"

namespace vandrel {
namespace {

// The head is symmetric by itself and is drawn once. After Mirror, the left ear and antler give
// the right ones as well.
void Deer(Drawing& d) {
  d.Fill({{38, 47}, {62, 47}, {66, 62}, {56, 89}, {44, 89}, {34, 62}}, 4).Mirror().Oval({22, 51}, {13, 6}, 20);
  d.Line({{42, 44}, {33, 30}, {20, 22}, {15, 9}}, 6).Line({{34, 31}, {37, 11}}, 6).Line({{24, 25}, {8, 27}}, 5);
  // Mirror is still on for the eye, so x 41 also cuts one at 59. The nose lies on the axis and
  // needs no twin.
  d.Erase().Disc({41, 62}, 3.5f).Mirror(false).Oval({50, 84}, {5, 3.5f});
}

/// The deer's head from the side, looking right.
Drawing Profile() {
  Drawing d;
  d.Fill({{30, 50}, {52, 45}, {86, 62}, {84, 72}, {38, 78}}, 6).Oval({19, 45}, {15, 7}, 35);
  d.Line({{42, 44}, {38, 24}, {24, 10}}, 8).Line({{39, 27}, {54, 10}}, 8);
  return d.Erase().Disc({55, 57}, 4.5f);
}

void Neck(Drawing& d) {
  d.Box({8, 64}, {44, 81}, 8).Line({{13, 76}, {11, 93}}, 6).Line({{38, 76}, {40, 93}}, 6).Line({{11, 67}, {6, 60}}, 5);
  // The neck's curve ends at {66, 34}, beneath the stamped head, which is about half size and
  // turned 10 degrees against the clock so that the nose lifts.
  d.Line(Smooth({{38, 69}, {58, 64}, {44, 44}, {66, 34}}, false), 10).Stamp(Profile(), {73, 25}, 0.48f, -10);
}

void Jump(Drawing& d) {
  // At 0.8 around y 40 the arrow spans about y 11 to 67, which keeps it clear of the upper line at
  // 79.
  d.Stamp(IconDrawing("ArrowUp"), {50, 40}, 0.8f).Line({{34, 79}, {66, 79}}, 7).Line({{20, 92}, {80, 92}}, 7);
}

void Dash(Drawing& d) { d.Line({{20, 24}, {44, 50}, {20, 76}}, 14).Line({{54, 24}, {78, 50}, {54, 76}}, 14); }

void Attack(Drawing& d) {
  d.Fill(StarPoints({50, 50}, 9, 46, 31), 2).Erase().Mirror();
  // The erased half reaches x 47 and its mirror image starts at 53, so a bridge about 6 wide stays
  // between them.
  d.Fill(Smooth({{46, 28}, {46, 28}, {34, 42}, {30, 68}, {47, 70}, {47, 56}}));
}

void Flame(Drawing& d) {
  d.Fill(Smooth(
      {{48, 4}, {48, 4}, {66, 28}, {88, 56}, {74, 94}, {28, 94}, {12, 60}, {28, 30}, {28, 30}, {38, 48}, {50, 28}}));
  // The inner flame is a hole in the outer one. Both repeat their first point to keep a sharp tip.
  d.Erase().Fill(Smooth({{52, 54}, {52, 54}, {68, 76}, {52, 88}, {34, 78}}));
}

void Hand(Drawing& d) {
  d.Box({28, 46}, {80, 92}, 18).Line({{14, 54}, {36, 78}}, 13);
  // The fingers stand 13.5 apart and are 11 wide, so gaps of 2.5 stay between them. A new width or
  // step has to leave such a gap.
  d.Line({{34, 22}, {34, 58}}, 11).Line({{47.5f, 13}, {47.5f, 58}}, 11);
  d.Line({{61, 17}, {61, 58}}, 11).Line({{74.5f, 30}, {74.5f, 62}}, 11);
}

void Horse(Drawing& d) {
  d.Fill({{24, 88}, {24, 52}, {38, 24}, {48, 20}, {52, 8}, {60, 22}, {88, 52}, {80, 63}, {58, 52}, {54, 60}, {68, 88}},
         3);
  d.Erase().Disc({61, 35}, 4).Line({{33, 82}, {34, 54}, {43, 33}}, 3);
}

void Pistol(Drawing& d) {
  d.Box({10, 24}, {92, 46}, 5).Fill({{22, 42}, {42, 42}, {35, 80}, {13, 80}}, 3).Box({80, 18}, {87, 28}, 2);
  d.Line(Smooth({{58, 44}, {58, 61}, {38, 60}}, false), 5);
}

void Door(Drawing& d) {
  // The frame stops at y 28 and starts again at 72, which leaves the left side open for the arrow
  // at y 50.
  d.Line({{44, 28}, {44, 12}, {86, 12}, {86, 88}, {44, 88}, {44, 72}}, 8);
  d.Line({{10, 50}, {52, 50}}, 12).Fill({{54, 35}, {72, 50}, {54, 65}}, 2);
}

void Bread(Drawing& d) {
  d.Box({20, 40}, {80, 88}, 7).Mirror().Oval({35, 31}, {26, 18}).Erase().Disc({38, 52}, 4);
  // 180 degrees is straight down, so an arc from 125 to 235 is a smile. It is centred already,
  // hence no Mirror.
  d.Mirror(false).Arc({50, 58}, 12, 125, 235, 4);
}

void Chest(Drawing& d) {
  d.Box({10, 18}, {90, 70}, 20).Box({10, 48}, {90, 85}, 5).Erase().Line({{5, 48}, {95, 48}}, 5);
  // Still erasing, the first box clears a place for the lock. The ink then ends the erasing, and
  // the smaller box leaves a gap of 5 all round.
  d.Box({37, 35}, {63, 66}, 6).Ink(kWhite).Box({42, 40}, {58, 61}, 3);
}

void Key(Drawing& d) {
  d.Ring({31, 33}, 16, 12).Line({{43, 45}, {84, 86}}, 11).Line({{64, 66}, {54, 76}}, 10).Line({{78, 80}, {69, 89}}, 10);
}

void Robot(Drawing& d) {
  d.Box({18, 30}, {82, 86}, 12).Line({{50, 30}, {50, 14}}, 6).Disc({50, 12}, 7).Mirror().Box({6, 48}, {14, 70}, 3);
  // The mouth's box runs from x 34 to 52 and its mirror image from 48 to 66. They overlap, so they
  // cut one mouth and not two.
  d.Erase().Disc({36, 52}, 8).Box({34, 69}, {52, 76}, 2);
}

void Wing(Drawing& d) {
  d.Line(Smooth({{20, 74}, {20, 36}, {88, 20}}, false), 17).Line({{26, 56}, {77, 41}}, 15);
  d.Line({{24, 66}, {65, 59}}, 14).Line({{22, 76}, {50, 76}}, 13);
}

// The counterpart of Jump: the arrow's tip comes down to about y 71, above the ground line at 88.
void Land(Drawing& d) { d.Stamp(IconDrawing("ArrowDown"), {50, 42}, 0.8f).Line({{16, 88}, {84, 88}}, 9); }

void GetUp(Drawing& d) {
  d.Line(Smooth({{16, 80}, {64, 82}, {66, 40}}, false), 14).Fill({{66, 12}, {88, 42}, {44, 42}}, 3);
}

// The disc has the same centre as the arc of "Retry", {50, 53}, and must move along with it.
void Roll(Drawing& d) { d.Stamp(IconDrawing("Retry")).Disc({50, 53}, 12); }

void Heart(Drawing& d) { d.Fill({{50, 86}, {16, 51}, {50, 34}, {84, 51}}, 3).Mirror().Disc({31, 37}, 23); }

void Speech(Drawing& d) {
  d.Box({8, 14}, {92, 72}, 20).Fill({{28, 66}, {50, 68}, {24, 88}}, 2).Erase();
  // Erase carries on into the loop, so the three dots are holes in the bubble.
  for (const float x : {30, 50, 70}) d.Disc({x, 43}, 6);
}

void Bomb(Drawing& d) {
  d.Disc({43, 60}, 32).Line({{56, 42}, {64, 32}}, 18).Fill(StarPoints({80, 17}, 6, 14, 6), 1);
  // 270 degrees is to the left, so the erased arc is a glint at the upper left of the ball.
  d.Erase().Arc({43, 60}, 21, 270, 330, 6);
}

void Skull(Drawing& d) {
  // The nose is erased before Mirror because it sits on the axis. The eye and the gap between the
  // teeth after it are doubled.
  d.Oval({50, 43}, {37, 33}).Box({30, 60}, {70, 90}, 7).Erase().Fill({{50, 58}, {55, 67}, {45, 67}}, 1);
  d.Mirror().Disc({35, 47}, 10).Line({{43, 80}, {43, 92}}, 4);
}

void Crosshair(Drawing& d) {
  d.Ring({50, 50}, 31, 6).Disc({50, 50}, 5);
  // Each tick crosses the ring of radius 31, from 22 to 44 off the centre: the right one runs from
  // x 72 to 94.
  for (const float angle : {0, 90, 180, 270}) d.Line({Around({50, 50}, 22, angle), Around({50, 50}, 44, angle)}, 6);
}

void Clock(Drawing& d) { d.Disc({50, 50}, 42).Erase().Line({{50, 24}, {50, 52}, {68, 63}}, 9); }

void Zoom(Drawing& d) {
  // At 0.4 the plus has arms of 12 around the lens's centre, well inside the ring of 27.
  d.Ring({42, 42}, 27, 10).Line({{64, 64}, {85, 85}}, 14).Stamp(IconDrawing("Plus"), {42, 42}, 0.4f);
}

void Siren(Drawing& d) {
  d.Box({28, 34}, {72, 90}, 20).Box({18, 74}, {82, 90}, 4).Line({{50, 8}, {50, 20}}, 7);
  // Mirror goes off before the glint, which belongs on the upper left only, while the slanted ray
  // is wanted on both sides.
  d.Mirror().Line({{14, 22}, {23, 31}}, 7).Mirror(false).Erase().Arc({50, 56}, 12, 280, 350, 5);
}

// The prompts use several of these names for touch buttons, among them "Jump", "Attack", "Dash"
// and "Roll".
const IconRecipe kIcons[] = {
    {"Deer", Deer},   {"Neck", Neck},   {"Jump", Jump},   {"Dash", Dash},           {"Attack", Attack},
    {"Flame", Flame}, {"Hand", Hand},   {"Horse", Horse}, {"Pistol", Pistol},       {"Door", Door},
    {"Bread", Bread}, {"Chest", Chest}, {"Key", Key},     {"Robot", Robot},         {"Wing", Wing},
    {"Land", Land},   {"GetUp", GetUp}, {"Roll", Roll},   {"Heart", Heart},         {"Speech", Speech},
    {"Bomb", Bomb},   {"Skull", Skull}, {"Clock", Clock}, {"Crosshair", Crosshair}, {"Zoom", Zoom},
    {"Siren", Siren},
};

}  // namespace
}  // namespace vandrel
