/*
 * Builds two looks for a `ValueBar`: plates laid over each other, or a grid of hearts. `AddBar`
 * and the template behind `kFloatingBarPath` share the plated look through `DressBar`. The two
 * heart pictures are registered as icons here, and `AddHearts` asks for them by name.
 */
#include "content/screens/kit/bars.h"

#include "packages/bars/screen_follower.h"

namespace vandrel {
namespace {

constexpr float kFrame = 4;
constexpr float kHeartSize = 58;

ValueBar& DressBar(Object& object, Color color) {
  AddPlate(object, "Frame", Theme::Glass, {}, Image::kRound);
  ValueBar& bar = object.Add<ValueBar>();
  bar.trail = AddPlate(object, "Trail", Palette::Butter, Place::Fill(kFrame), Image::kRound);
  bar.fill = AddPlate(object, "Fill", color, Place::Fill(kFrame), Image::kRound);
  bar.fill->bottomColor = color * 0.8f;
  return bar;
}

// The larger pale stamp shows as a rim around the dark one, 1.16 against 0.98 of the icon's size.
void EmptyHeart(Drawing& d) {
  d.Ink(Theme::Light).Stamp(IconDrawing("Heart"), {50, 50}, 1.16f);
  d.Ink(Theme::Ink).Stamp(IconDrawing("Heart"), {50, 50}, 0.98f);
}

// Stamped at scale 1, it covers the dark heart of "HeartEmpty" and leaves its pale rim in sight.
void FullHeart(Drawing& d) {
  d.Ink(Theme::Danger).Stamp(IconDrawing("Heart")).Ink(Palette::Pink).Arc({31, 37}, 13, 280, 345, 7);
}

const IconRecipe kHearts[] = {{"HeartEmpty", EmptyHeart}, {"HeartFull", FullHeart}};

void FloatingBar(Object& object) {
  object.Add<UiRect>(Place::Sized(110, 20));
  object.Add<ScreenFollower>().offset = {0, 2.2f, 0};
  DressBar(object, Theme::Danger);
}

const TemplateRecipe kFloatingBar(kFloatingBarPath, FloatingBar);

}  // namespace

ValueBar& AddBar(Object& parent, std::string name, Color color, const Place& place) {
  return DressBar(AddGroup(parent, std::move(name), place), color);
}

ValueBar& AddHearts(Object& parent, std::string name, int hearts, const Place& place) {
  constexpr int kPerRow = 7;
  Object& row = AddGrid(parent, std::move(name), kPerRow, Vec2(kHeartSize), place);
  row.Get<GridLayout>()->spacing = 0;
  IconRow& icons = row.Add<IconRow>();
  icons.repeatCount = hearts;
  icons.buildIcon = [](Object& cell) -> Image& {
    AddIcon(cell, "HeartEmpty", {}, kWhite);
    // The row is handed the full heart alone, so the empty one stays put as its backdrop.
    return AddIcon(cell, "HeartFull", {}, kWhite);
  };
  return row.Add<ValueBar>();
}

}  // namespace vandrel
