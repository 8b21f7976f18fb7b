// Pictures for the signs of the skin zones, the four animals that the deer can dress up as, and of the dog's plate.

#include "content/screens/kit/icons.h"

namespace vandrel {
namespace {

// The ears are mirrored and the head is drawn once, as it already spans both halves.
void Tiger(Drawing& d) {
  d.Mirror().Fill({{14, 36}, {18, 10}, {38, 22}}, 3).Mirror(false).Oval({50, 54}, {38, 34});
  // Erase cuts the stripes and eyes out of the filled head, so it must come after it. It stays in
  // force for the rest of the picture, nose and mouth included.
  d.Erase().Mirror().Line({{16, 46}, {30, 50}}, 5).Line({{18, 62}, {30, 62}}, 5).Disc({36, 48}, 5);
  d.Mirror(false).Line({{50, 22}, {50, 34}}, 5).Line({{40, 24}, {44, 34}}, 4).Line({{60, 24}, {56, 34}}, 4);
  d.Fill({{42, 66}, {58, 66}, {50, 74}}, 2).Mirror().Line({{50, 76}, {40, 82}}, 3);
}

void Bear(Drawing& d) {
  d.Mirror().Disc({22, 24}, 14).Mirror(false).Disc({50, 54}, 38);
  d.Erase().Mirror().Disc({34, 46}, 5).Mirror(false).Oval({50, 68}, {16, 12});
  // The muzzle is already cut out, so the nose needs ink again to show inside the hole.
  d.Ink(kWhite).Oval({50, 62}, {6, 4});
}

void Person(Drawing& d) { d.Disc({50, 26}, 17).Fill(Smooth({{18, 94}, {20, 62}, {50, 48}, {80, 62}, {82, 94}}), 2); }

void Giraffe(Drawing& d) {
  d.Fill({{30, 92}, {38, 40}, {52, 40}, {48, 92}}, 4).Oval({56, 26}, {22, 13}, 15);
  d.Line({{44, 16}, {40, 4}}, 5).Line({{54, 14}, {54, 2}}, 5);
  d.Erase().Disc({42, 58}, 5).Disc({44, 76}, 4).Disc({40, 86}, 3).Disc({58, 22}, 4);
}

void Paw(Drawing& d) {
  d.Fill(Smooth({{50, 48}, {74, 70}, {66, 88}, {50, 82}, {34, 88}, {26, 70}}), 4);
  d.Oval({20, 44}, {9, 12}, -20).Oval({38, 24}, {9, 13}, -8).Oval({62, 24}, {9, 13}, 8).Oval({80, 44}, {9, 12}, 20);
}

// The skin names are what the zone table's looks ask for, as "SkinTiger" does for the tiger zone;
// rename both together.
const IconRecipe kZoneIcons[] = {
    {"Paw", Paw}, {"SkinTiger", Tiger}, {"SkinBear", Bear}, {"SkinYou", Person}, {"SkinGiraffe", Giraffe}};

}  // namespace
}  // namespace vandrel
