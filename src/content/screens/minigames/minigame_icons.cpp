// Icons for the two mini-games' pages and buttons.

#include "content/screens/kit/icons.h"

namespace vandrel {
namespace {

/// A cube seen from above a corner, its faces split in four.
void Cube(Drawing& d) {
  const Vec2 top{50, 8}, left{12, 30}, right{88, 30}, middle{50, 52}, bottom{50, 94}, lowLeft{12, 72}, lowRight{88, 72};
  d.Fill({top, right, middle, left}, 3);
  d.Ink(kWhite.WithAlpha(0.75f)).Fill({left, middle, bottom, lowLeft}, 3);
  d.Ink(kWhite.WithAlpha(0.5f)).Fill({middle, right, lowRight, bottom}, 3);
  d.Erase();
  d.Line({Lerp(top, left, 0.5f), Lerp(right, middle, 0.5f)}, 3)
      .Line({Lerp(top, right, 0.5f), Lerp(left, middle, 0.5f)}, 3);
  d.Line({Lerp(left, lowLeft, 0.5f), Lerp(middle, bottom, 0.5f)}, 3)
      .Line({Lerp(middle, left, 0.5f), Lerp(bottom, lowLeft, 0.5f)}, 3);
  d.Line({Lerp(middle, bottom, 0.5f), Lerp(right, lowRight, 0.5f)}, 3)
      .Line({Lerp(middle, right, 0.5f), Lerp(bottom, lowRight, 0.5f)}, 3);
}

/// Half the cube turning: an arrow round a corner.
void TurnHalf(Drawing& d) {
  d.Box({14, 50}, {86, 88}, 6).Ink(kWhite.WithAlpha(0.6f)).Box({14, 12}, {86, 46}, 6);
  d.Ink(kWhite).Arc({50, 30}, 30, 300, 420, 7).Fill({{74, 6}, {88, 22}, {70, 26}});
}

/// A cow's face.
void Cow(Drawing& d) {
  d.Mirror().Oval({20, 34}, {13, 7}, -20).Line({{30, 22}, {24, 8}}, 6);
  d.Fill(Smooth({{30, 22}, {70, 22}, {74, 58}, {64, 92}, {36, 92}, {26, 58}}));
  d.Erase().Disc({38, 48}, 5).Oval({50, 78}, {17, 12}).Ink(kWhite).Disc({43, 79}, 3.5f).Disc({57, 79}, 3.5f);
}

/// A dog's face with ears down.
void Dog(Drawing& d) {
  d.Mirror().Fill(Smooth({{30, 18}, {14, 26}, {8, 58}, {20, 62}, {30, 38}}));
  d.Fill(Smooth({{30, 18}, {70, 18}, {78, 52}, {66, 86}, {34, 86}, {22, 52}}));
  d.Erase().Disc({38, 46}, 5).Mirror(false).Oval({50, 68}, {9, 6}).Ink(kWhite).Mirror(false).Disc({50, 67}, 5);
}

/// A square board with four stones in the middle.
void Board(Drawing& d) {
  d.Box({8, 8}, {92, 92}, 8).Erase();
  for (int i = 1; i < 4; ++i)
    d.Line({{8 + 21.f * i, 12}, {8 + 21.f * i, 88}}, 2).Line({{12, 8 + 21.f * i}, {88, 8 + 21.f * i}}, 2);
  d.Disc({39.5f, 39.5f}, 7).Disc({60.5f, 60.5f}, 7);
  d.Ink(kWhite).Ring({60.5f, 39.5f}, 6, 2.5f).Ring({39.5f, 60.5f}, 6, 2.5f);
}

const IconRecipe kIcons[] = {
    {"Cube", Cube}, {"TurnHalf", TurnHalf}, {"Cow", Cow}, {"Dog", Dog}, {"Board", Board},
};

}  // namespace
}  // namespace vandrel
