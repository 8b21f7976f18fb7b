// Scenes that show the whole kit at a glance.

#include "content/screens/kit/kit.h"
#include "engine/core/scene.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "packages/localization/localization.h"

namespace vandrel {
namespace {

Object& Backdrop(Scene& scene) { return AddPlate(AddScreen(scene.Create("Sheet")), "Sky", Palette::Sky, {}, 0).object; }

void Sentences(Object& panel) {
  const TranslationSource& source = Localization::Source();
  for (const LanguageInfo& language : source.Languages()) {
    Object& row = AddRow(panel, language.name, {});
    // Asks for the text in the row's language and not in the current one, so every language shows
    // at once. Each of them must have "common.tagline", as the result is used without a fallback.
    const Words sentence = Verbatim(source.Find("common.tagline", language.name).value());
    // The fixed width of 150 makes the sentences start in one column. Both labels get the
    // language's tag, since the name is written in that language's row too.
    AddLabel(row, Verbatim(language.name), Place::Sized(150, 0),
             {.size = Theme::SmallSize, .color = Theme::FaintInk, .align = Anchor::Left})
        .language = language.tag;
    AddLabel(row, sentence, {}, {.align = Anchor::Left}).language = language.tag;
  }
}

void Fills(Object& row) {
  for (const Image::Fill fill : {Image::Fill::FromLeft, Image::Fill::FromBottom, Image::Fill::Clockwise}) {
    Image& image = AddIcon(row, "Heart", Place::Sized(56, 56), Theme::Danger);
    image.fill = fill;
    // Partly filled, so that the three directions can be told apart; a full image would look the
    // same in each.
    image.fillAmount = 0.65f;
  }
  Image& ring = AddPlate(row, "Ring", Theme::Accent, Place::Sized(52, 52), Image::kRound);
  // A ring width turns the round plate into a ring, and the clockwise fill then shows four fifths
  // of it.
  ring.ringWidth = 9;
  ring.fill = Image::Fill::Clockwise;
  ring.fillAmount = 0.8f;
  AddLabel(row, "common.skip", {}, {.size = Theme::TitleSize, .overGame = true});
}

void Controls(Object& panel) {
  Object& buttons = AddRow(panel, "Buttons");
  AddButton(buttons, "OK", "common.ok", {}, {.icon = "Check", .primary = true});
  // The mark starts inactive and no menu runs here to select the button, so it is switched on by
  // hand.
  AddSelectionMark(AddButton(buttons, "Cancel", "common.cancel").object).SetActive(true);
  // Empty words with an icon take AddButton's path for a lone icon. The other buttons here show an
  // icon with words and words alone.
  AddButton(buttons, "Gear", {}, {}, {.place = Place::Sized(60, 60), .icon = "Gear"});
  AddToggle(AddFormRow(panel, "Toggle Row", "common.yes"), "Toggle").SetOn(true);
  AddSlider(AddFormRow(panel, "Slider Row", "common.settings"), "Slider", 0, 1).SetValue(0.7f);
  AddDropdown(AddFormRow(panel, "Dropdown Row", "common.reset"), "Dropdown", {"100%", "75%", "50%"});
  AddInputField(AddFormRow(panel, "Field Row", "common.retry"), "Field").SetValue("42");
  Fills(AddRow(panel, "Fills"));
  // Rows belong in the list's content, the part that is laid out and scrolled, and not in the view
  // around it.
  Object& list = AddScrollList(panel, "List").content->object;
  for (int i = 0; i < 6; ++i) AddToggle(AddFormRow(list, fmt::format("Row {}", i), "common.no"), "Switch");
}

void Widgets(Scene& scene) {
  // The controls have a fixed width of 540, and the languages take what is left of the row.
  Object& halves = AddRow(Backdrop(scene), "Halves", Place::Fill(Theme::Margin), Theme::Margin);
  Sentences(LayOut(AddPanel(halves, "Languages", {}), UiAxis::Vertical, Vec2(Theme::Margin), 0).object);
  Controls(LayOut(AddPanel(halves, "Controls", Place::Sized(540, 0)), UiAxis::Vertical, Vec2(Theme::Margin)).object);
}

void Icons(Scene& scene) {
  Object& grid = AddGrid(Backdrop(scene), "Icons", 13, {0, 100});
  // Goes by the registered names, so a new icon turns up here without a change to this scene.
  for (const std::string& name : IconNames()) {
    Object& cell = AddGroup(grid, name);
    // The icon stops 24 above the cell's foot and the name is 22 high, so the two stay 2 apart.
    AddIcon(cell, name, Place::Inset(0, 0, 0, 24));
    AddLabel(cell, Verbatim(name), Place::At(Anchor::Bottom, {}, {0, 22}), {.size = 16});
  }
}

// The scene's name comes first, then the function that fills the empty scene it is given.
const SceneRecipe kWidgets("Test/Widgets", Widgets);
const SceneRecipe kIcons("Test/Icons", Icons);

}  // namespace
}  // namespace vandrel
