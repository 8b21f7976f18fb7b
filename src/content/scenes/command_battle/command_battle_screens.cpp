/*
 * Builds the battle's UI on two canvases and hands the parts to the manager and the fighters
 * through their fields. The first canvas holds the play HUD: bars, commands and help. The second,
 * in menu order, holds the lost panel, the choice and the black plate, so hiding the HUD doesn't
 * take them with it. Buttons call the manager directly by reference. Both fighters must be in the
 * manager's list before any of this runs.
 */
#include "combat/command_battle/big_boss_fighter.h"
#include "content/scenes/command_battle/command_battle.h"
#include "content/screens/hud/pause_menu.h"
#include "content/screens/kit/bars.h"
#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/prompts.h"
#include "engine/ui/widgets/button.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "packages/bars/value_bar.h"

namespace vandrel {
namespace {

constexpr float kCornerWidth = 380;

struct Command {
  const char* name;
  const char* words;
  const char* icon;
  PromptAction key;
};
// Order matters: a command's place here is the number that CommandInput receives, so Weak is 0,
// Strong 1 and Defend 2. The key only picks the glyph drawn on the button.
constexpr Command kCommands[] = {{"Weak", "command.weak", "Attack", PromptAction::Left},
                                 {"Strong", "command.strong", "Dash", PromptAction::Right},
                                 {"Defend", "command.defend", "Lock", PromptAction::Up}};

/// A fighter's name, health and cool-down, in a top corner.
void AddCorner(Object& ui, BigBossFighter& fighter, const Words& name, Vec2 corner, Color color) {
  // The pause button keeps the top right.
  const Vec2 inset{corner.x == 0 ? Theme::Margin : -Theme::Margin - 90, -Theme::Margin};
  Object& column = AddColumn(ui, "Corner", Place::At(corner, inset, {kCornerWidth, kFit}), 6);
  // The corner's x is 0 on the left and 1 on the right, so it also aligns the name to its own side
  // of the screen.
  AddLabel(column, name, RowPlace(40), {.size = 30, .align = {corner.x, 0.5f}, .overGame = true});
  fighter.energyBar = AddBar(column, "HP", color, RowPlace(34));
  fighter.staminaBar = AddBar(column, "Stamina", Palette::Butter, Place::Sized(kCornerWidth * 0.6f, 16));
}

void AddCommandButtons(Object& ui, BigBossFighterManager& battle) {
  Object& row = AddRow(ui, "Commands", Place::At(Anchor::Bottom, {0, Theme::Margin}, {kFit, 84}), 18);
  for (int i = 0; i < 3; ++i) {
    const Command& command = kCommands[i];
    // The index is captured by value, since the loop's variable is gone when the button is
    // pressed.
    Button& button = AddButton(row, command.name, command.words, [&battle, i] { battle.CommandInput(i); },
                               {.place = Place::Sized(250, 0), .icon = command.icon, .primary = i == 1});
    AddControlGlyph(button.object, command.key, 34, Anchor::Top, {0, 22});
  }
}

/// Below the player's corner, clear of the fighters in the middle.
constexpr Vec2 kHelpCorner{Theme::Margin, -Theme::Margin - 120};

/// Which command beats which, and how to hide this. Hidden, each slides off to the left.
void AddHelp(Object& ui, BigBossFighterManager& battle) {
  Object& help = AddPanel(ui, "Help", Place::At(Anchor::TopLeft, kHelpCorner, {370, kFit}));
  LayOut(help, UiAxis::Vertical, {18, 14}, 6);
  AddLabel(help, "command.helpTitle", RowPlace(36), {.size = 26, .color = Theme::Accent});
  for (const char* rule : {"command.ruleWeak", "command.ruleStrong", "command.ruleDefend"}) {
    AddLabel(help, rule, RowPlace(52), {.size = 19, .align = Anchor::Left});
  }
  AddPrompt(help, "Hide", {{PromptAction::Mount, "command.hideHelp"}});
  auto& panel = help.Add<UIAnimation>();
  // Sliding 420 clears the panel's width of 370 and up to 50 of margin. The opener's 260 does the
  // same for its 200, with 60 over for the margin.
  panel.move = {-420, 0, 0};
  battle.buttonsDescription = panel;

  // Takes the same corner as the help, so the two would overlap if both were in view; their
  // prompts name the same action.
  Object& opener = AddPanel(ui, "Help Opener", Place::At(Anchor::TopLeft, kHelpCorner, {200, 64}));
  AddPrompt(opener, "Show", {{PromptAction::Mount, "command.showHelp"}});
  auto& tab = opener.Add<UIAnimation>();
  tab.move = {-260, 0, 0};
  battle.buttonsDescriptionOpener = tab;
}

void AddHowToPlay(Object& ui, BigBossFighterManager& battle) {
  Text& hint = AddLabel(ui, "command.howToPlay", Place::At(Anchor::Bottom, {0, 150}, {900, 44}),
                        {.size = 26, .overGame = true, .name = "How To Play"});
  battle.HowToPlay = hint.object.Add<UIAnimation>();
  // The hint stands 150 above the bottom edge, so a move of 300 down takes it well off the screen.
  battle.HowToPlay->move = {0, -300, 0};
}

void AddLostPanel(Object& screen, BigBossFighterManager& battle) {
  Object& veil = AddVeil(screen, "Lost");
  AddLabel(veil, "command.lost", Place::At(Anchor::Center, {0, 60}, {900, 110}),
           {.size = 84, .color = Palette::Red, .overGame = true});
  Object& retry = AddRow(veil, "To Retry", Place::At(Anchor::Center, {0, -60}, {kFit, 56}), 14);
  AddControlGlyph(retry, PromptAction::Menu, 48);
  AddLabel(retry, "command.retry", Place::Sized(kFit, 56), {.size = 32, .overGame = true});
  // The link is to the whole row, so glyph and words show or hide together.
  battle.toTitleText = retry;
  battle.DiedPanel = veil;
  veil.SetActive(false);
}

void AddChoice(Object& screen, BigBossFighterManager& battle) {
  const Menu choice = AddMenu(screen, "Choice", "command.choice", 560);
  AddMenuButton(choice.body, "Shoot", "command.shoot", [&battle] { battle.Choice_Shot(); },
                {.icon = "Pistol", .primary = true});
  AddMenuButton(choice.body, "Spare", "command.spare", [&battle] { battle.Choice_DontShot(); }, {.icon = "Heart"});
  battle.choiceButton = choice.parent;
}

}  // namespace

void AddCommandBattleScreens(Scene& scene, BigBossFighterManager& battle) {
  Object& ui = AddScreen(scene.Create("Battle HUD"));
  AddCorner(ui, *battle.Bosses[0], "credits.deer", Anchor::TopLeft, Palette::Lime);
  AddCorner(ui, *battle.Bosses[1], "enemy.Deer_Future", Anchor::TopRight, Palette::Red);
  AddCommandButtons(ui, battle);
  AddHelp(ui, battle);
  AddHowToPlay(ui, battle);
  battle.UI = ui;

  Object& over = AddScreen(scene.Create("Battle Panels"), CanvasOrder::Menu);
  AddLostPanel(over, battle);
  AddChoice(over, battle);
  battle.LoadBlack = AddPlate(over, "Load Black", kBlack, {}, 0).object;
  // Starts switched off, or it would black out the fight from the beginning.
  battle.LoadBlack->SetActive(false);
  AddStandalonePauseMenu(scene);
}

}  // namespace vandrel
