// One-colour icons for menus.

#include "content/screens/kit/icons.h"

namespace vandrel {
namespace {

// Icons are drawn on a square of 100 by 100 whose y grows downwards. This one points right, and
// the other three directions are turned copies of it.
void Chevron(Drawing& d) { d.Line({{38, 22}, {66, 50}, {38, 78}}, 15); }
void Arrow(Drawing& d) { d.Fill({{50, 14}, {84, 52}, {62, 52}, {62, 84}, {38, 84}, {38, 52}, {16, 52}}, 4); }

// Looks the base icon up by name when the result is drawn and not when the table is built, so the
// order of the entries does not matter. It keeps the bare pointer, so `icon` has to be a string
// that lives on, such as a literal. Turns are clockwise: 90 takes "Right" to "Down".
std::function<void(Drawing&)> Turned(const char* icon, float degrees) {
  return [=](Drawing& d) { d.Stamp(IconDrawing(icon), {50, 50}, 1, degrees); };
}

void Gear(Drawing& d) {
  // One tooth at the top, stamped eight times at steps of 45 degrees around the centre.
  for (int tooth = 0; tooth < 8; ++tooth) d.Stamp(Drawing().Box({41, 6}, {59, 30}, 4), {50, 50}, 1, tooth * 45);
  // The disc reaches up to y 17 and so covers the teeth's inner ends at y 30. Erase cuts from what
  // is already drawn, so the hole has to come last.
  d.Disc({50, 50}, 33).Erase().Disc({50, 50}, 14);
}

void Globe(Drawing& d) {
  d.Ring({50, 50}, 38, 7).Line({{16, 37}, {84, 37}}, 6).Line({{16, 63}, {84, 63}}, 6);
  // After Mirror a shape is drawn a second time at 100 - x, so the meridian at x 32 also gives the
  // one at x 68.
  d.Mirror().Line(Smooth({{50, 12}, {32, 32}, {32, 68}, {50, 88}}, false), 6);
}

void Trophy(Drawing& d) {
  // The points given twice pull the smooth curve into corners at the rim.
  d.Fill(Smooth({{27, 12}, {27, 12}, {73, 12}, {73, 12}, {74, 48}, {50, 68}, {26, 48}})).Box({44, 56}, {56, 80});
  d.Box({29, 76}, {71, 90}, 4).Mirror().Line(Smooth({{28, 22}, {10, 20}, {12, 42}, {32, 50}}, false), 6);
}

void Bin(Drawing& d) {
  d.Fill({{27, 36}, {73, 36}, {68, 86}, {32, 86}}, 4).Line({{20, 22}, {80, 22}}, 9).Box({38, 9}, {62, 22}, 4);
  // One groove, erased on both sides: x 41 also cuts at x 59.
  d.Erase().Mirror().Line({{41, 46}, {42, 76}}, 6);
}

void Lock(Drawing& d) {
  d.Line(Smooth({{32, 48}, {32, 14}, {68, 14}, {68, 48}}, false), 10).Box({19, 43}, {81, 90}, 9);
  d.Erase().Disc({50, 62}, 7).Line({{50, 62}, {50, 76}}, 6);
}

// Angles run clockwise from the top. The arc leaves the part from 0 to 70 open and ends at the
// top, where the arrowhead carries on into the gap.
void Retry(Drawing& d) { d.Arc({50, 53}, 32, 70, 360, 12).Fill({{50, 6}, {72, 22}, {50, 38}}, 2); }

void Home(Drawing& d) {
  // The doorway runs to y 95, past the wall's foot at 85, so that no sill is left.
  d.Fill({{50, 12}, {90, 48}, {77, 48}, {77, 85}, {23, 85}, {23, 48}, {10, 48}}, 3).Erase().Box({41, 58}, {59, 95}, 4);
}

void Speaker(Drawing& d) {
  d.Fill({{12, 39}, {28, 39}, {48, 20}, {48, 80}, {28, 61}, {12, 61}}, 3);
  // 90 degrees is to the right, so both waves are centred on the side the cone opens to.
  d.Arc({48, 50}, 20, 50, 130, 7).Arc({48, 50}, 37, 45, 135, 7);
}

void Note(Drawing& d) {
  d.Line({{38, 74}, {38, 24}, {80, 15}, {80, 66}}, 8).Line({{40, 31}, {78, 23}}, 12);
  d.Oval({27, 75}, {15, 12}, -20).Oval({69, 67}, {15, 12}, -20);
}

void Camera(Drawing& d) {
  d.Box({8, 28}, {92, 84}, 10).Fill({{38, 19}, {62, 19}, {68, 32}, {32, 32}}, 3).Erase().Ring({50, 56}, 16, 7);
}

void Gamepad(Drawing& d) {
  // Only the grips are mirrored. Mirror has to go off before the cross and the buttons, or both
  // would appear on either side.
  d.Box({20, 26}, {80, 62}, 10).Mirror().Line({{26, 42}, {18, 66}}, 30).Mirror(false).Erase();
  d.Line({{20, 45}, {38, 45}}, 6).Line({{29, 36}, {29, 54}}, 6).Disc({66, 50}, 5).Disc({76, 40}, 5);
}

void Keyboard(Drawing& d) {
  d.Box({4, 24}, {96, 78}, 8).Erase().Box({28, 62}, {72, 70}, 2);
  for (int key = 0; key < 12; ++key) {
    // Two rows of six. Key 7 is column 1 of row 1, so its corner is {26, 47}. Erase is still on,
    // so the keys are holes.
    const Vec2 corner(13 + key % 6 * 13, 33 + key / 6 * 14);
    d.Box(corner, corner + 9.f, 2);
  }
}

/// A mouse with one button marked.
std::function<void(Drawing&)> Mouse(float side) {
  return [=](Drawing& d) {
    // Setting an ink ends the erasing, so the lines after it are drawn into the hollow.
    d.Box({22, 6}, {78, 94}, 27).Erase().Box({29, 13}, {71, 87}, 20).Ink(kWhite);
    d.Line({{26, 48}, {74, 48}}, 6).Line({{50, 10}, {50, 48}}, 6);
    d.Fill({{50, 11}, {50 + side * 15, 15}, {50 + side * 23, 28}, {50 + side * 23, 48}, {50, 48}});
  };
}

void Finger(Drawing& d) {
  d.Line({{43, 26}, {43, 66}}, 15).Box({38, 48}, {82, 92}, 14).Line({{24, 62}, {45, 83}}, 14);
  d.Arc({43, 26}, 17, -100, 100, 5);
}

void Cursor(Drawing& d) {
  const Points outline{{22, 12}, {78, 58}, {53, 62}, {38, 84}};
  // The same outline twice, first wide in navy and then narrower in white, which leaves a dark rim
  // around the pointer.
  d.Ink(Palette::Navy).Fill(outline, 9).Ink(kWhite).Fill(outline, 2);
}

void Warning(Drawing& d) {
  d.Fill({{50, 16}, {88, 82}, {12, 82}}, 7).Erase().Line({{50, 38}, {50, 59}}, 10).Disc({50, 74}, 6);
}

void Info(Drawing& d) { d.Disc({50, 50}, 42).Erase().Line({{50, 47}, {50, 72}}, 12).Disc({50, 29}, 7); }

void Person(Drawing& d) {
  d.Disc({50, 30}, 19).Fill(Smooth({{16, 88}, {16, 88}, {20, 55}, {80, 55}, {84, 88}, {84, 88}}));
}

void Dice(Drawing& d) {
  // The middle pip comes before Mirror, as it lies on the axis. The two after it become four.
  d.Box({12, 12}, {88, 88}, 16).Erase().Disc({50, 50}, 7).Mirror().Disc({32, 32}, 7).Disc({32, 68}, 7);
}

void Film(Drawing& d) { d.Box({8, 20}, {92, 80}, 12).Erase().Fill({{42, 37}, {64, 50}, {42, 63}}, 2); }

// Other code asks for these icons by name, such as "Down" in AddDropdown and "Finger" in the
// prompts, so a renamed entry must be changed there too.
const IconRecipe kIcons[] = {
    {"Right", Chevron},
    {"Down", Turned("Right", 90)},
    {"Left", Turned("Right", 180)},
    {"Up", Turned("Right", 270)},
    {"ArrowUp", Arrow},
    {"ArrowRight", Turned("ArrowUp", 90)},
    {"ArrowDown", Turned("ArrowUp", 180)},
    {"ArrowLeft", Turned("ArrowUp", 270)},
    {"Check",
     [](Drawing& d) {
       d.Line({{19, 53}, {41, 74}, {82, 28}}, 15);
     }},
    {"Close",
     [](Drawing& d) {
       d.Mirror().Line({{25, 25}, {75, 75}}, 15);
     }},
    {"Plus",
     [](Drawing& d) {
       d.Line({{20, 50}, {80, 50}}, 15).Line({{50, 20}, {50, 80}}, 15);
     }},
    {"Minus",
     [](Drawing& d) {
       d.Line({{20, 50}, {80, 50}}, 15);
     }},
    {"Play",
     [](Drawing& d) {
       d.Fill({{30, 20}, {80, 50}, {30, 80}}, 6);
     }},
    {"Pause",
     [](Drawing& d) {
       // One bar from x 23 to 43, whose mirror image runs from 57 to 77.
       d.Mirror().Box({23, 18}, {43, 82}, 6);
     }},
    {"Skip",
     [](Drawing& d) {
       d.Fill({{20, 24}, {60, 50}, {20, 76}}, 5).Line({{76, 24}, {76, 76}}, 12);
     }},
    {"Star",
     [](Drawing& d) {
       // The centre sits at y 54 because a star with five points reaches less far down than up: 41
       // above and about 33 below, which gives y 13 to 87.
       d.Fill(StarPoints({50, 54}, 5, 41, 20), 4);
     }},
    {"Gear", Gear},
    {"Globe", Globe},
    {"Trophy", Trophy},
    {"Bin", Bin},
    {"Lock", Lock},
    {"Retry", Retry},
    {"Home", Home},
    {"Speaker", Speaker},
    {"Note", Note},
    {"Camera", Camera},
    {"Gamepad", Gamepad},
    {"Keyboard", Keyboard},
    {"MouseLeft", Mouse(-1)},
    {"MouseRight", Mouse(1)},
    {"Finger", Finger},
    {"Cursor", Cursor},
    {"Warning", Warning},
    {"Info", Info},
    {"Person", Person},
    {"Dice", Dice},
    {"Film", Film},
};

}  // namespace
}  // namespace vandrel
