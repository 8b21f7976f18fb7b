/*
 * Builds the two screens that come before a mini-game: a set of explaining pages and a menu of
 * modes. Both only lay out objects and connect buttons, and the caller keeps control through what
 * they return and through the functions it passes in. The mode menu also carries a small component
 * that watches the menu control each frame, so that the control and the last button lead to the
 * same scene.
 */
#include "content/screens/minigames/minigame_pages.h"

#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/ui/input_utility.h"

namespace vandrel {
namespace {

/// While the choice is open, the menu control leaves the game as its last button does.
class LeaveOnMenu : public Component {
 public:
  // Must be set before the first frame, since OnFrame uses it without a check; AddModeChoice sets
  // it right after adding the component.
  Ref<SelectableButtonParent> choice;

 private:
  void OnFrame() override {
    // The test for an open menu comes first, so once a mode is chosen and the menu closes, the
    // menu control no longer leaves the game from here.
    if (choice->IsOpen() && InputUtility::GetButtonDown("Menu")) SceneChanger::Load(SceneName::City);
  }
};

constexpr float kPanelWidth = 980;
constexpr float kPageHeight = 340;
constexpr float kPictureSize = 250;

// `number` counts from 0 and is shown from 1: the first of three pages reads "1 / 3".
void AddPage(Object& pages, const PageText& text, int number, int count) {
  Object& page = AddGroup(pages, fmt::format("Page {}", number + 1));
  Image& plate = AddPlate(page, "Picture", Theme::Accent.WithAlpha(0.16f),
                          Place::At(Anchor::Left, {0, 0}, {kPictureSize + 40, kPictureSize + 40}), Theme::PanelRadius);
  AddIcon(plate.object, text.icon, Place::Sized(kPictureSize, kPictureSize), Theme::Accent);
  // The words start 330 units in, 40 past the plate, which is 290 wide. Their rows need 64 + 190 +
  // 36 and two gaps of 12, 314 in all, and the page has 328 to give.
  Object& words = AddColumn(page, "Words", Place::Inset(kPictureSize + 80, 10, 10, 10), Theme::Gap);
  AddLabel(words, text.title, RowPlace(64), {.size = Theme::TitleSize, .align = Anchor::Left});
  AddLabel(words, text.body, RowPlace(190), {.color = Theme::FaintInk, .align = Anchor::TopLeft});
  AddLabel(words, Verbatim(fmt::format("{} / {}", number + 1, count)), RowPlace(36),
           {.size = Theme::SmallSize, .color = Theme::FaintInk, .align = Anchor::Left, .name = "Page Number"});
}

}  // namespace

DescriptionPages AddDescriptionPages(Object& screen, std::span<const PageText> texts, std::function<void()> skip) {
  Object& panel = AddVeil(screen, "Description");
  Object& card = AddPanel(panel, "Card", Place::Sized(kPanelWidth, kPageHeight + 150));
  Object& pages = AddGroup(card, "Pages", Place::Inset(Theme::Margin + 8, Theme::Margin + 8, Theme::Margin + 8, 110));
  DescriptionPages result{panel, {}};
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    AddPage(pages, texts[i], i, static_cast<int>(texts.size()));
    // Child(i) is page i only as long as nothing but pages is added to this group.
    result.pages.push_back(pages.Child(i));
  }
  // The card is 490 high. The pages end 110 above its bottom, at 380 from the top, and the footer
  // starts at 390, so the two never overlap.
  Object& footer = AddGroup(card, "Footer", Place::Inset(Theme::Margin + 8, kPageHeight + 50, Theme::Margin + 8, 24));
  AddPrompt(footer, "Next Prompt", {{PromptAction::Right, Words()}, {PromptAction::Jump, "minigame.next"}},
            Anchor::Left);
  AddButton(footer, "Skip", "common.skip", std::move(skip),
            {.place = Place::At(Anchor::Right, {}, {220, 64}), .icon = "Skip"});
  return result;
}

SelectableButtonParent& AddModeChoice(Object& screen, const Words& title, std::span<const ModeText> modes,
                                      const std::function<void(int)>& choose) {
  const Menu menu = AddMenu(screen, "Mode Choice", title, 760);
  for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
    const ModeText& mode = modes[i];
    // The button keeps its own copy of `choose` and the index, because it outlives this call. The
    // mode's place in `modes` is what `choose` receives, so reordering the list changes the
    // meaning of the numbers.
    SelectableButton& button =
        AddMenuButton(menu.body, mode.name, mode.title, [choose, i] { choose(i); },
                      {.place = RowPlace(92), .icon = mode.icon, .primary = i == 0, .textSize = 32});
    // The note takes the lowest part of the row: 92 high, less 56 above and 6 below, leaves 30 for
    // small text. The first button is the primary one, so its note is light.
    AddLabel(button.object, mode.note, Place::Inset(120, 56, 20, 6),
             {.size = Theme::SmallSize, .color = i == 0 ? Theme::Light : Theme::FaintInk, .name = "Note"});
  }
  Object& leave =
      AddMenuButton(menu.body, "Leave Game", "menu.city", [] { SceneChanger::Load(SceneName::City); }, {.icon = "Door"})
          .object;
  AddControlGlyph(leave, PromptAction::Menu, 40, Anchor::Right, {-12, 0});
  menu.body.Add<LeaveOnMenu>().choice = menu.parent;
  return menu.parent;
}

}  // namespace vandrel
