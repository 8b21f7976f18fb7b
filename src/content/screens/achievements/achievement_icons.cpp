// The achievements' medals: one-colour pictures of each deed.

#include "content/screens/achievements/achievements_panel.h"
#include "content/screens/kit/icons.h"
#include "engine/core/enum.h"
#include "world/achv_type.h"

namespace vandrel {
namespace {

// Pictures are laid out on a square of about 100 by 100 with y running down. Later strokes go over
// earlier ones, and Erase turns the strokes after it into cuts, so the jewels here are holes in
// the crown.
void Crown(Drawing& d) {
  d.Fill({{14, 78}, {14, 30}, {32, 52}, {50, 20}, {68, 52}, {86, 30}, {86, 78}}, 3).Box({14, 80}, {86, 90}, 3);
  d.Erase().Disc({50, 64}, 7).Mirror().Disc({28, 66}, 5);
}

void Television(Drawing& d) {
  d.Box({8, 26}, {92, 84}, 10).Line({{36, 8}, {50, 24}, {66, 6}}, 5).Box({26, 84}, {74, 92}, 3);
  // Ink ends the erasing, so the deer is drawn inside the screen that has just been cut out.
  d.Erase().Box({16, 34}, {72, 76}, 6).Ink(kWhite).Stamp(IconDrawing("Deer"), {44, 56}, 0.36f);
  d.Disc({82, 44}, 4).Disc({82, 60}, 4);
}

void Truck(Drawing& d) {
  d.Box({6, 24}, {62, 70}, 5).Fill({{64, 36}, {82, 36}, {94, 54}, {94, 70}, {64, 70}}, 3);
  // The wheel arches are cut with radius 13 and the wheels drawn with radius 8, which leaves a
  // clear ring of 5 that sets each wheel apart from the body.
  d.Erase().Fill({{70, 42}, {80, 42}, {87, 54}, {70, 54}}, 1).Disc({26, 74}, 13).Disc({78, 74}, 13);
  d.Ink(kWhite).Disc({26, 74}, 8).Disc({78, 74}, 8);
}

void ArmouredFish(Drawing& d) {
  d.Fill(Smooth({{8, 44}, {30, 22}, {66, 26}, {80, 46}, {66, 70}, {30, 74}}), 2);
  d.Fill({{76, 48}, {96, 26}, {92, 50}, {96, 74}}, 2).Fill({{40, 24}, {54, 8}, {60, 26}}, 2);
  d.Erase().Disc({24, 40}, 5).Fill({{8, 52}, {24, 54}, {8, 62}});
  // Still erasing, so these two short strokes are cuts beside the mouth.
  for (const float x : {14.f, 20.f}) d.Line({{x, 52}, {x + 2, 58}}, 3);
}

void Notes(Drawing& d) {
  d.Line({{34, 72}, {34, 18}, {80, 8}, {80, 62}}, 8).Line({{34, 30}, {80, 20}}, 10);
  // The heads are placed over the lower ends of the two stems, at x = 34 and x = 80, and reach out
  // to their left.
  d.Oval({24, 74}, {14, 10}, -20).Oval({70, 64}, {14, 10}, -20);
}

void Monkey(Drawing& d) {
  d.Disc({16, 44}, 13).Disc({84, 44}, 13).Disc({50, 50}, 36);
  // Eyes and muzzle are cut out of the head first, to give the pupils and the mouth an empty
  // ground to be drawn on.
  d.Erase().Oval({38, 44}, {10, 13}).Oval({62, 44}, {10, 13}).Oval({50, 66}, {20, 14});
  d.Ink(kWhite).Disc({38, 46}, 4).Disc({62, 46}, 4).Arc({50, 66}, 8, 110, 250, 3);
}

void Sheep(Drawing& d) {
  // Seven overlapping discs merge into one fleece with a bumpy outline.
  for (const Vec2& puff : {Vec2{30, 40}, {50, 32}, {70, 40}, {76, 58}, {58, 66}, {36, 66}, {24, 56}}) d.Disc(puff, 16);
  d.Line({{34, 72}, {34, 92}}, 7).Line({{62, 72}, {62, 92}}, 7).Oval({14, 38}, {11, 14}, -20);
  d.Erase().Disc({12, 36}, 3);
}

void Cow(Drawing& d) {
  d.Oval({50, 48}, {28, 32}).Fill({{22, 30}, {6, 22}, {8, 34}}, 3).Mirror().Line({{28, 22}, {22, 8}}, 6);
  // Mirroring is turned off here because the muzzle is on the centre line and the pairs after it
  // give both of their places.
  d.Mirror(false).Oval({50, 76}, {24, 16}).Erase().Disc({40, 76}, 5).Disc({60, 76}, 5);
  d.Disc({38, 44}, 5).Disc({62, 44}, 5).Oval({62, 28}, {9, 6});
}

void Saber(Drawing& d) {
  // The cut is 4 wide inside a blade 12 wide, and shorter at both ends, so a rim of 4 is left
  // along each side. Ink must follow it, or the hilt would be erased instead of drawn.
  d.Line({{22, 82}, {84, 20}}, 12).Erase().Line({{30, 74}, {80, 24}}, 4).Ink(kWhite);
  d.Line({{8, 96}, {24, 80}}, 12).Line({{14, 74}, {30, 90}}, 8);
}

void Discs(Drawing& d) {
  d.Ring({50, 50}, 44, 4);
  d.Disc({34, 34}, 14).Disc({66, 66}, 14).Ring({66, 34}, 12, 5).Ring({34, 66}, 12, 5);
}

void Cube(Drawing& d) {
  // A solid hexagon becomes a cube by cutting its inner edges, which meet at {50, 48}. The thinner
  // cuts halve the faces: {31, 18} is midway between {12, 28} and {50, 8}.
  d.Fill({{50, 8}, {88, 28}, {88, 72}, {50, 92}, {12, 72}, {12, 28}}, 3);
  d.Erase().Line({{12, 28}, {50, 48}, {88, 28}}, 4).Line({{50, 48}, {50, 92}}, 4);
  d.Line({{31, 18}, {69, 38}}, 3).Line({{31, 38}, {31, 82}}, 3).Line({{69, 38}, {69, 82}}, 3);
}

void Steak(Drawing& d) {
  d.Fill(Smooth({{14, 50}, {30, 20}, {70, 16}, {90, 40}, {78, 76}, {40, 84}}), 2);
  d.Erase().Ring({60, 44}, 12, 6).Line(Smooth({{22, 56}, {40, 68}, {62, 70}}, false), 4);
}

// AchievementIcon returns these names as plain strings, so a name changed here must be changed
// there as well.
const IconRecipe kMedals[] = {
    {"MedalCrown", Crown}, {"MedalTelevision", Television}, {"MedalTruck", Truck}, {"MedalArmouredFish", ArmouredFish},
    {"MedalNotes", Notes}, {"MedalMonkey", Monkey},         {"MedalSheep", Sheep}, {"MedalCow", Cow},
    {"MedalSaber", Saber}, {"MedalDiscs", Discs},           {"MedalCube", Cube},   {"MedalSteak", Steak},
};

}  // namespace

// Gives the name of an icon, not a picture. Names without the Medal prefix are not in kMedals.
// Other, and a number that matches no case, end at the trophy, so the result is never empty.
std::string AchievementIcon(int type) {
  switch (static_cast<ACHVType>(type)) {
    case ACHVType::I_am_Vandrel:
      return "MedalCrown";
    case ACHVType::Self_sacrifice:
      return "Siren";
    case ACHVType::_13th_Deer:
      return "Skull";
    case ACHVType::The_Trudeer_Show:
      return "MedalTelevision";
    case ACHVType::Like_a_Truck:
      return "MedalTruck";
    case ACHVType::Dunkleosteus:
      return "MedalArmouredFish";
    case ACHVType::Town_Musicians_of_Bremen:
      return "MedalNotes";
    case ACHVType::Big_Time_Monkey:
      return "MedalMonkey";
    case ACHVType::Deer_hunting:
      return "Crosshair";
    case ACHVType::Counting_Sheep:
      return "MedalSheep";
    case ACHVType::Dead_or_Deer:
      return "Speech";
    case ACHVType::God_Disguised_as_a_Cow:
      return "MedalCow";
    case ACHVType::Kept_You_Waiting:
      return "Robot";
    case ACHVType::Rhinosaber:
      return "MedalSaber";
    case ACHVType::The_Divine_Move:
      return "MedalDiscs";
    case ACHVType::Genius:
      return "MedalCube";
    case ACHVType::_100_BEEF:
      return "MedalSteak";
    // Written out instead of a default label, which lets compilers that check enum switches point
    // out a new value without a case.
    case ACHVType::Other:
      break;
  }
  return "Trophy";
}

}  // namespace vandrel
