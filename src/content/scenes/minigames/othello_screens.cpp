/*
 * Builds the Reversi interface on two screens: counts, turn and pass banners and the key prompt
 * for play, then the pages, the choice of opponent and the result at CanvasOrder::Menu. The
 * helpers store references to their widgets in OthelloManager, through which the game reaches
 * them, and the buttons call back into that same manager, which must therefore outlive them. Texts
 * that exclude one another share one place, so only one of such a set should be active at a time.
 */
#include "content/scenes/minigames/othello.h"

#include "content/screens/hud/pause_menu.h"
#include "content/screens/minigames/minigame_pages.h"
#include "world/minigames/othello_manager.h"

namespace vandrel {
namespace {

constexpr PageText kPages[] = {
    {"Board", "othello.page1Title", "othello.page1"},
    {"Star", "othello.page2Title", "othello.page2"},
    {"Trophy", "othello.page3Title", "othello.page3"},
};

// The order counts: ChooseMode is passed index == 0, so the first entry gives true, a game against
// the cow, and the second gives false, a game for two.
constexpr ModeText kModes[] = {
    {"Against The Cow", "Cow", "othello.cow", "othello.cowNote"},
    {"Two Players", "Person", "othello.twoPlayers", "othello.twoNote"},
};

std::vector<PromptEntry> OthelloControls() {
  using enum PromptAction;
  return {{Left, "othello.cursor"}, {Right, "othello.cursor"}, {Up, "othello.cursor"},
          {Down, "othello.cursor"}, {Jump, "othello.put"},     {Menu, "controls.menu"}};
}

void AddCounts(Object& screen, OthelloManager& front) {
  // Both rows are 64 tall and start 16 and 90 down, so the lower ends at 154 and leaves the same
  // 16 below it as there is above the first.
  Image& plate =
      AddPlate(screen, "Counts", Theme::Glass, Place::At(Anchor::TopLeft, {Theme::Margin, -Theme::Margin}, {250, 170}));
  const auto count = [&](Color cow, const char* name, float top) -> Ref<Text> {
    // A corner radius of 32, half the side of 64, rounds the square plate into a disc.
    Image& disc = AddPlate(plate.object, std::string(name) + " Badge", Palette::Green,
                           Place::At(Anchor::TopLeft, {20, top}, {64, 64}), 32);
    AddIcon(disc.object, "Cow", Place::Sized(48, 48), cow);
    // Reversi opens with two stones of each colour, so 2 is right before the first move.
    return AddLabel(plate.object, Verbatim("2"), Place::At(Anchor::TopLeft, {100, top}, {130, 64}),
                    {.size = 48, .color = Theme::Light, .align = Anchor::Left, .name = name});
  };
  front.CowCountText_Black = count(Palette::Charcoal, "Black Count", -16);
  front.CowCountText_White = count(Palette::White, "White Count", -90);
}

Ref<Object> AddBanner(Object& parent, const char* name, const char* term, Color color, Color ink) {
  // The banner is as large as the groups it is put in, 560 by 76, so banners with the same parent
  // lie exactly over each other.
  Image& plate = AddPlate(parent, name, color, Place::At(Anchor::Top, {}, {560, 76}));
  AddLabel(plate.object, term, Place::Fill(8), {.size = 34, .color = ink});
  return plate.object;
}

void AddTurnTexts(Object& screen, OthelloManager& front) {
  Object& turns = AddGroup(screen, "Turn Texts", Place::At(Anchor::Top, {0, -Theme::Margin}, {560, 76}));
  front.TextObj_YouTurn = AddBanner(turns, "You Turn", "othello.youTurn", Theme::Accent, Theme::Light);
  front.TextObj_CowTurn = AddBanner(turns, "Cow Turn", "othello.cowTurn", Theme::Glass, Theme::Light);
  front.TextObj_Player1Turn = AddBanner(turns, "Player1 Turn", "othello.player1Turn", Palette::Charcoal, Theme::Light);
  front.TextObj_Player2Turn = AddBanner(turns, "Player2 Turn", "othello.player2Turn", Palette::White, Theme::Ink);

  // The passes hang 92 below the turns, the banner's height of 76 and a gap of 16, so a pass
  // notice can show together with a turn.
  Object& passes = AddGroup(screen, "Pass Texts", Place::At(Anchor::Top, {0, -Theme::Margin - 92}, {560, 76}));
  front.TextObj_CantPutBlack = AddBanner(passes, "Cant Put Black", "othello.cantPutBlack", Palette::Gold, Theme::Ink);
  front.TextObj_CantPutWhite = AddBanner(passes, "Cant Put White", "othello.cantPutWhite", Palette::Gold, Theme::Ink);
}

void AddResult(Object& menus, OthelloManager& front) {
  const Menu result = AddMenu(menus, "Result", Words(), 640);
  // This group stands in for the menu's title, which is left empty: the heading depends on who
  // won. Its five texts cover two outcomes for each mode and a draw that both share.
  Object& texts = AddGroup(result.body, "Result Texts", RowPlace(90));
  const auto text = [&](const char* name, const char* term) -> Ref<Object> {
    return AddLabel(texts, term, {}, {.size = Theme::TitleSize + 8, .color = Theme::Accent, .name = name}).object;
  };
  front.TextObj_YouWin = text("You Win", "othello.youWin");
  front.TextObj_CowWin = text("Cow Win", "othello.cowWin");
  front.TextObj_Player1Win = text("Player1 Win", "othello.player1Win");
  front.TextObj_Player2Win = text("Player2 Win", "othello.player2Win");
  front.TextObj_Draw = text("Draw", "othello.draw");
  AddMenuButton(result.body, "Retry", "common.retry", [&front] { front.RetryButton(); },
                {.icon = "Retry", .primary = true});
  AddMenuButton(result.body, "Quit", "menu.city", [&front] { front.QuitButton(); }, {.icon = "Door"});
  // The result's parent is handed over, not the body that holds the rows, so that the menu is
  // shown or hidden as a whole.
  front.ResultObject = result.parent;
}

}  // namespace

void AddOthelloScreens(Scene& scene, OthelloManager& front) {
  Object& screen = AddScreen(scene.Create("Othello Screen"));
  AddCounts(screen, front);
  AddTurnTexts(screen, front);
  // The four arrows share one caption. It hangs on the last of them, Right, so that the words
  // follow all four glyphs; moving that entry would split the row.
  AddPrompt(screen, "Controls Prompt",
            {{PromptAction::Left, Words()},
             {PromptAction::Up, Words()},
             {PromptAction::Down, Words()},
             {PromptAction::Right, "othello.cursor"},
             {PromptAction::Jump, "othello.put"},
             {PromptAction::Menu, "controls.menu"}},
            Anchor::BottomLeft, {Theme::Margin, Theme::Margin});

  Object& menus = AddScreen(scene.Create("Othello Menus"), CanvasOrder::Menu);
  const DescriptionPages pages = AddDescriptionPages(menus, kPages, [&front] { front.CloseDiscription(); });
  front.DiscrptionObject = pages.panel;
  front.DiscriptionObjList = pages.pages;
  front.BattleChoiceObject =
      AddModeChoice(menus, "othello.chooseMode", kModes, [&front](int index) { front.ChooseMode(index == 0); });
  AddResult(menus, front);
  AddStandalonePauseMenu(scene, {.controls = OthelloControls(), .achievements = false, .backToCity = true});
}

}  // namespace vandrel
