// Random people are dressed by index: shirts 0, 1, 3, 4 and 5 go to men only and shirt 2 to women only, as do pants 10
// and 11; shoes 3 and 5 are men's; shirt 11 is never picked.

#include "content/actors/avatar/figure.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kPantsSlack = 0.009f;
// More than the pants' slack, so where both cover the trunk the shirt lies outside.
constexpr float kShirtSlack = 0.02f;

// ShirtPreset paints Stripes itself; AddTrim models the others and does nothing for None and
// Stripes.
enum class Trim { None, Stripes, Tie, Buttons, Badge, Hood };

struct Shirt {
  const char* name;
  Color color;
  /// How far down the arm it reaches, and at which station of the trunk it ends.
  float sleeve;
  // A lower number means a longer shirt: the suit ends at 1, the crop top at 4.
  float hem;
  Trim trim;
  Color trimColor;
};

// A row's position is its index in the wardrobe, so inserting or moving rows changes who wears
// what.
constexpr Shirt kShirts[] = {
    {"Tee", Teal, 0.7f, 1.5f, Trim::Badge, White},
    {"Office shirt", White, 2, 1.8f, Trim::Tie, Red},
    {"Blouse", Coral, 0.4f, 1.6f, Trim::Buttons, White},
    {"Polo", Blue, 0.7f, 1.5f, Trim::Buttons, White},
    {"Suit", Charcoal, 2, 1, Trim::Tie, Sky},
    {"Vest", Silver, 0, 1.6f, Trim::None, White},
    {"Sailor shirt", White, 1.6f, 1.5f, Trim::Stripes, Navy},
    {"Hoodie", Green, 2, 1.2f, Trim::Hood, Pine},
    {"Raincoat", Yellow, 2, 1, Trim::Buttons, Navy},
    {"Jersey", Red, 0.7f, 1.4f, Trim::Badge, Yellow},
    {"Jumper", Purple, 2, 1.5f, Trim::Stripes, Lavender},
    {"Crop top", Magenta, 0, 4, Trim::None, White},
};

struct Pants {
  const char* name;
  Color color;
  /// How far down the leg it reaches.
  float length;
  bool skirt = false;
};

constexpr Pants kPants[] = {
    {"Jeans", Slate, 1.95f},      {"Slacks", Charcoal, 1.95f}, {"Chinos", Sand, 1.95f},  {"Shorts", Olive, 0.85f},
    {"Joggers", Grey, 1.85f},     {"Cords", Brown, 1.95f},     {"Capris", White, 1.45f}, {"Navy slacks", Navy, 1.95f},
    {"Red pants", Maroon, 1.95f}, {"Bermudas", Sky, 1.1f},     {"Trunks", Orange, 0.5f}, {"Skirt", Navy, 0.3f, true},
};

struct Shoes {
  const char* name;
  Color color;
  Color sole;
  /// How far up the shin it reaches.
  float shaft;
};

constexpr Shoes kShoes[] = {
    {"Trainers", White, Red, 0},      {"Loafers", DarkBrown, Black, 0},         {"Plimsolls", Red, White, 0},
    {"Work boots", Tan, Black, 0.3f}, {"Wellingtons", Yellow, Charcoal, 0.55f}, {"Brogues", Black, Brown, 0}};

void AddTrim(Figure& figure, const Shirt& shirt) {
  // Uses the same slack as the shirt's trunk, or the trim would sink into the cloth or float
  // before it.
  const auto front = [&](float station) { return figure.Front(station, kShirtSlack); };
  const auto strip = [&](Stretch stretch, Vec2 widths, float lift, Color color) {
    std::vector<Section> sections;
    // Steps by whole stations, so the stretch must span a whole number of them: {4, 7} gives rings
    // at 4, 5, 6 and 7, but {4, 5.5} would stop at 5.
    for (float station = stretch.from; station <= stretch.to; ++station) {
      sections.push_back(
          {front(station), {Lerp(widths.x, widths.y, InverseLerp(stretch.from, stretch.to, station)), lift}});
    }
    // Following "Chest" alone is right from station 4 up, where the trunk hangs wholly on that
    // bone. A strip reaching lower would part from the shirt when the body bends.
    figure.model.Loft(sections, color, 4).Bone("Chest");
  };
  switch (shirt.trim) {
    case Trim::Tie:
      strip({4, 7}, {0.01f, 0.05f}, 0.004f, White);
      // Lifted to 0.009 against 0.004, so the tie lies over the white shirt front. It is widest at
      // its lower end.
      return strip({4, 7}, {0.024f, 0.012f}, 0.009f, shirt.trimColor);
    case Trim::Buttons:
      for (float station : {4, 5, 6}) figure.model.Box(front(station), Vec3(0.024f), shirt.trimColor).Bone("Chest");
      return;
    case Trim::Badge:
      return strip({4, 5}, {0.015f, 0.05f}, 0.005f, shirt.trimColor);
    case Trim::Hood:
      figure.model.Ball({0, 1.4f, -0.1f}, {0.14f, 0.085f, 0.1f}, shirt.trimColor, 6).Bone("Chest");
      return;
    default:
      return;
  }
}

ClothPreset ShirtPreset(const Shirt& shirt, bool female) {
  std::vector<std::string> covered{"Chest"};
  // A part is listed only when the cloth reaches its far end, since listed parts are hidden and a
  // shorter garment would leave a hole.
  if (shirt.hem <= Figure::kStomach.from) covered.push_back("Stomach");
  if (shirt.sleeve >= Figure::kUpper.to) covered.push_back("Arms");
  if (shirt.sleeve >= Figure::kLower.to) covered.push_back("Forearms");
  // Holds a copy, because it runs later, when the preset's mesh is asked for.
  const auto build = [shirt](Figure& figure) {
    figure.Trunk({shirt.hem, Figure::kChest.to}, shirt.color, kShirtSlack);
    if (shirt.sleeve > 0) figure.Arms({0, shirt.sleeve}, shirt.color, 0.012f);
    // Painted once trunk and sleeves exist, so that the bands cover both.
    if (shirt.trim == Trim::Stripes) figure.model.All().PaintBands(shirt.trimColor);
    AddTrim(figure, shirt);
  };
  return Preset(shirt.name, female, build, covered);
}

ClothPreset PantsPreset(const Pants& pants, bool female) {
  std::vector<std::string> covered{"Hips"};
  if (pants.length >= Figure::kUpper.to) covered.push_back("Thighs");
  // Jeans at 1.95 hide the shins although they stop just short of the ankle; joggers at 1.85 leave
  // them showing.
  if (pants.length > 1.9f) covered.push_back("Shins");
  const auto build = [pants](Figure& figure) {
    figure.Trunk(Figure::kHips, pants.color, kPantsSlack);
    figure.Legs({0, pants.length}, pants.color, kPantsSlack);
    if (!pants.skirt) return;
    // The upper ring sits at the height of station 1. Her radii there are 0.178 and 0.122, or
    // 0.187 and 0.131 with the pants' slack, so 0.19 and 0.135 just clear the cloth beneath.
    figure.model.Loft({{kUp * 0.54f, {0.27f, 0.24f}, {}, {"Hips"}}, {kUp * 0.83f, {0.19f, 0.135f}}}, pants.color, 8)
        .Mottle(0.06f);
  };
  return Preset(pants.name, female, build, covered);
}

ClothPreset ShoesPreset(const Shoes& shoes, bool female) {
  const auto build = [shoes](Figure& figure) {
    // The same foot made larger and flattened towards the ground, so that the sole sticks out
    // round the upper: 0.128 wide against 0.118.
    figure.Feet(shoes.sole, 0.014f).Scale({1, 0.3f, 1}, kZero);
    figure.Feet(shoes.color, 0.009f);
    // Wellingtons cover 1.45 to 2. Their slack of 0.02 exceeds the pants' 0.009, so trouser legs
    // end up inside.
    if (shoes.shaft > 0) figure.Legs({2 - shoes.shaft, 2}, shoes.color, 0.02f);
  };
  return Preset(shoes.name, female, build, {"Feet"});
}

}  // namespace

void AddClothes(Wardrobe& wardrobe, bool female) {
  for (const Shirt& shirt : kShirts) wardrobe.shirtsPresets.push_back(ShirtPreset(shirt, female));
  for (const Pants& pants : kPants) wardrobe.pantsPresets.push_back(PantsPreset(pants, female));
  for (const Shoes& shoes : kShoes) wardrobe.shoesPresets.push_back(ShoesPreset(shoes, female));
}

}  // namespace vandrel
