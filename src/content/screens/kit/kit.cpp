/*
 * Builds themed widgets by adding child objects and setting up their components. Most helpers rest
 * on `AddGroup`, which makes the placed child: `AddPlate` puts an image on it, and panels, veils
 * and icons are plates with other settings. `AddDialog` combines a veil, a panel and a column
 * layout. The helpers answer references, so callers can override the defaults afterwards.
 */
#include "content/screens/kit/kit.h"

#include "packages/localization/localized_text.h"

namespace vandrel {
namespace {

constexpr float kUnitsPerMetre = 100;
constexpr float kOutline = 0.09f;

Object& Stack(Object& parent, std::string name, const Place& place, UiAxis axis, float spacing) {
  return LayOut(AddGroup(parent, std::move(name), place), axis, {}, spacing).object;
}

}  // namespace

Words Verbatim(std::string text) {
  Words words;
  words.verbatim = std::move(text);
  return words;
}

Object& AddScreen(Object& object, int order) {
  object.SetLayer(Layer::UI);
  object.Add<Canvas>().order = order;
  return object;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 metres, Quat rotation) {
  Canvas& canvas = parent.AddChild(std::move(name), position, rotation).Add<Canvas>();
  canvas.mode = Canvas::Mode::World;
  // Children are laid out in units, not metres: a canvas of 2 by 1 metres is 200 by 100 units,
  // each 0.01 metres.
  canvas.referenceSize = metres * kUnitsPerMetre;
  canvas.metresPerUnit = 1 / kUnitsPerMetre;
  return canvas.object;
}

Object& AddGroup(Object& parent, std::string name, const Place& place) {
  return AddRect(parent, std::move(name), place).object;
}

Object& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
  return Stack(parent, std::move(name), place, UiAxis::Horizontal, spacing);
}

Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
  return Stack(parent, std::move(name), place, UiAxis::Vertical, spacing);
}

Object& AddGrid(Object& parent, std::string name, int columns, Vec2 cellSize, const Place& place) {
  GridLayout& grid = AddGroup(parent, std::move(name), place).Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cellSize;
  // A default that callers may replace on the component, as `AddHearts` does with 0.
  grid.spacing = Theme::Gap;
  return grid.object;
}

StackLayout& LayOut(Object& object, UiAxis axis, Vec2 padding, float spacing) {
  // An object that already has a stack gets it changed, not a second one, so a later call replaces
  // axis, padding and spacing together.
  StackLayout& stack = object.GetOrAdd<StackLayout>();
  stack.axis = axis;
  stack.padding = padding;
  stack.spacing = spacing;
  return stack;
}

Image& AddPlate(Object& parent, std::string name, Color color, const Place& place, float radius) {
  Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
  Image& paper = AddPlate(parent, std::move(name), Theme::Paper, place, Theme::PanelRadius);
  paper.shadow = {Palette::Black.WithAlpha(0.35f), {0, -8}, 14};
  paper.catchesPointer = true;
  return paper.object;
}

Object& AddVeil(Object& parent, std::string name) {
  // The negative inset carries the veil one unit past its parent's edges, and the radius of 0
  // leaves no rounded corners uncovered.
  Image& veil = AddPlate(parent, std::move(name), Theme::Veil, Place::Fill(-1), 0);
  veil.catchesPointer = true;
  return veil.object;
}

// The panel is a child of the veil, so showing or hiding the root takes both along. With an empty
// title no label is added, and the body starts without children.
Dialog AddDialog(Object& parent, std::string name, const Words& title, float width, float height) {
  Object& root = AddVeil(parent, std::move(name));
  root.Add<CanvasGroup>();
  Object& body = AddPanel(root, "Panel", Place::Sized(width, height));
  LayOut(body, UiAxis::Vertical, {Theme::Margin + 4, Theme::Margin}).gather = 0;
  if (!title.IsEmpty()) AddLabel(body, title, RowPlace(), {.size = Theme::TitleSize, .name = "Title"});
  return {root, body};
}

Text& AddLabel(Object& parent, const Words& words, const Place& place, const LabelStyle& style) {
  Text& label = AddGroup(parent, style.name, place).Add<Text>();
  // Empty for a translated label, whose term goes to the `LocalizedText` added below. Verbatim
  // words have no term and so get no such component, which leaves the text to the code that fills
  // it in.
  label.text = words.verbatim;
  label.fontSize = style.size;
  // Ink is also the default colour, so a caller who asks for it explicitly over the game gets the
  // light one too.
  label.color = style.overGame && style.color == Theme::Ink ? Theme::Light : style.color;
  label.alignment = style.align;
  label.outlineWidth = style.overGame ? kOutline : 0;
  label.outlineColor = Theme::Ink * 0.7f;
  if (!words.term.empty()) label.object.Add<LocalizedText>(words.term, words.arguments);
  return label;
}

// The default ink suits icons of one colour. Pass `kWhite` for an icon with colours of its own, as
// the hearts do.
Image& AddIcon(Object& parent, std::string_view icon, const Place& place, Color color) {
  Image& image = AddPlate(parent, "Icon", color, place, 0);
  image.sprite = IconSprite(icon);
  return image;
}

}  // namespace vandrel
