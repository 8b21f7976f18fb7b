/*
 * Builds the pause menu, with its choices on one side and a page of controls for each input device
 * on the other. `AddPauseMenu` makes the panel on a canvas it is given and adds the settings panel
 * to the scene; `AddStandalonePauseMenu` wraps it with canvases, a pause button and a manager for
 * scenes without a HUD. Opening and closing run through `DoMenu`: the Resume button goes by way of
 * `MenuCall`, and the modal screen's own way back asks whichever menu manager the scene has. The
 * Resume button's label is kept in step with what lies below the menu.
 */
#include "content/screens/hud/pause_menu.h"

#include "content/screens/hud/touch_layer.h"
#include "content/screens/settings_panel.h"
#include "engine/core/enum.h"
#include "engine/ui/widgets/dropdown.h"
#include "framework/scene_changer.h"
#include "framework/ui/controller/controller_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_bar.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/watcher.h"
#include "packages/localization/localization.h"
#include "packages/localization/localized_text.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kButtonsWidth = 340;
constexpr float kGlyphColumn = 112;

struct Tab {
  InputKind kind;
  const char* term;
};

constexpr Tab kTabs[] = {{InputKind::KeyboardAndMouse, "controls.keyboard"},
                         {InputKind::Gamepad, "controls.gamepad"},
                         {InputKind::Touch, "controls.touch"}};

std::vector<PromptEntry> DeerControls() {
  using enum PromptAction;
  return {{Move, "controls.move"}, {Look, "controls.look"},   {Jump, "controls.jump"},   {Attack, "controls.attack"},
          {Neck, "controls.neck"}, {Human, "controls.human"}, {Mount, "controls.mount"}, {Roll, "controls.roll"},
          {Left, "hud.greet"},     {Right, "hud.dance"},      {Up, "hud.befriend"},      {Menu, "controls.menu"}};
}

/// Entries in a row that do the same share one line, with a glyph for each: the four arrows that move a cursor.
Object& AddControlsPage(Object& pages, const Tab& tab, const std::vector<PromptEntry>& controls) {
  // Lays out the same list of controls for one device. Each pass of the loop takes a run of
  // neighbouring entries and makes one line of it, so entries that should share a line have to
  // stand next to each other.
  Object& page = AddGrid(pages, std::string(EnumName(tab.kind)) + " Page", 2, {0, 60}, Place::Fill(10));
  page.Get<GridLayout>()->spacing = 4;
  const float height = tab.kind == InputKind::KeyboardAndMouse ? 40 : 46;
  for (auto entry = controls.begin(); entry != controls.end();) {
    // The run ends at the first entry with another term. An entry without a term ends it at once,
    // even at itself, so lines with no term are never merged.
    const auto last = std::find_if(entry, controls.end(), [&](const PromptEntry& next) {
      return next.words.term != entry->words.term || next.words.term.empty();
    });
    // At least 1, since a run that ends at its own first entry would give 0 and the loop would
    // never move on.
    const auto count = std::max<std::ptrdiff_t>(1, last - entry);
    const float glyphHeight = count > 2 ? height * 0.8f : height;
    // Four arrows on the keyboard page shrink from 40 to 32 each and take 4 * (32 + 4) = 144
    // units. One or two glyphs keep the full height and the common column of 112, which lines up
    // the labels.
    const float column = count > 2 ? count * (glyphHeight + 4) : kGlyphColumn;
    Object& line = AddGroup(page, entry->words.term);
    Object& glyphs = AddRow(line, "Glyphs", Place::At(Anchor::Left, {}, {column, 0}), 4);
    for (auto shared = entry; shared != entry + count; ++shared) {
      AddControlGlyphFor(tab.kind, glyphs, shared->action, glyphHeight);
    }
    AddLabel(line, entry->words, Place::Inset(column + 4, 2, 4, 2),
             {.size = 22, .color = Theme::Light, .align = Anchor::Left});
    entry += count;
  }
  return page;
}

void AddControls(Object& parent, const std::vector<PromptEntry>& controls) {
  Object& column = AddColumn(parent, "Controls");
  Object& tabs = AddRow(column, "Tabs", RowPlace(52), 8);
  Object& pages = AddPlate(column, "Pages", Theme::Ink).object;
  MenuBar& bar = column.Add<MenuBar>();
  bar.color_Normal = Theme::Card;
  bar.color_Selected = Theme::Ink;
  Watcher& watcher = column.Add<Watcher>();
  // `Buttons`, `ButtonsChildren` and `Panels` run side by side, so each pass has to add exactly
  // one element to all three. The button's face is what identifies a tab to the bar.
  for (const Tab& tab : kTabs) {
    Button& button =
        AddButton(tabs, std::string(EnumName(tab.kind)) + " Tab", tab.term, {}, {.place = {}, .textSize = 24});
    Image& face = *button.face.As<Image>();
    button.clicked.Add([&bar, &face] { bar.Selected(face); });
    bar.Buttons.push_back(face);
    bar.ButtonsChildren.push_back(button.object.GetInChildren<Text>());
    bar.Panels.push_back(AddControlsPage(pages, tab, controls));
    // Brings up the page of the device in use. Nothing happens when a device falls out of use,
    // because the tab of the one that replaces it does the selecting.
    watcher.Watch([tab] { return Input::LastUsed() == tab.kind; },
                  [&bar, &face](bool used) {
                    if (used) bar.Selected(face);
                  });
  }
}

/// A click opens its list; OK steps through it.
void AddPromptStyle(Object& column) {
  // Indexed by the value of `CTRLType`, so the terms must stay in the order of that enum, with one
  // for each of its values.
  const char* terms[] = {"menu.promptsAuto", "menu.promptsAB", "menu.promptsShapes", "menu.promptsBA"};
  // The options are empty strings, there for their number only; the words come from the localized
  // labels below.
  Dropdown& dropdown = AddDropdown(column, "Prompt Style", std::vector<std::string>(std::size(terms)), RowPlace(52));
  dropdown.caption->fontSize = 22;
  ControllerDropDown& chooser = dropdown.object.Add<ControllerDropDown>();
  for (const CTRLType type : EnumValues<CTRLType>()) {
    chooser.CTRLTexts[type] = AddLabel(dropdown.object, terms[ToInt(type)], {}, {.name = "Name"});
    chooser.CTRLTexts[type]->object.SetActive(false);
  }
  dropdown.changed.Add(chooser, &ControllerDropDown::Change);
  MakeSelectable(dropdown.object).ChoosedEvent.Add([&dropdown] {
    // Reacts only in the frame of an OK press, so a click that opens the list does not change the
    // value too. The modulo wraps around: with four options, 3 goes to (3 + 1) % 4 = 0.
    if (InputUtility::GetButtonDown("Jump")) dropdown.SetValue((dropdown.Value() + 1) % dropdown.options.size());
  });
}

void AddChoices(Object& column, Object& screen, const PauseOptions& options) {
  MenuCall& menu = screen.Add<MenuCall>();
  screen.Add<GameQuit>();
  SettingCall& settings = AddSettingsPanel(screen.GetScene());
  const auto add = [&](const char* name, const char* term, const char* icon, std::function<void()> action) {
    // Whatever is added first becomes the primary button, so the column has to be empty when this
    // function gets it.
    const bool first = column.ChildCount() == 0;
    AddMenuButton(column, name, term, std::move(action), {.place = RowPlace(66), .icon = icon, .primary = first});
  };
  add("Resume", "menu.resume", "Play", [&menu] { menu.DoMenu(false); });
  add("Settings", "common.settings", "Gear", [&settings] { settings.DoSettings(true); });
  if (options.achievements) {
    add("Achievements", "common.achievements", "Trophy", [&menu] {
      // Put off until after the press has been handled, and in real seconds because game time may
      // stand still under the menu. Without an achievements object the button does nothing.
      menu.AfterRealSeconds(0, [] {
        if (const auto achievements = SteamAchievements::Instance()) achievements->DoAchievements(true);
      });
    });
  }
  add("Restart", "menu.restart", "Retry", SceneChanger::Reload);
  if (options.backToCity) add("Back To City", "menu.city", "Door", [] { SceneChanger::Load(SceneName::City); });
  add("Quit To Title", "menu.title", "Home", [] { SceneChanger::Load(SceneName::Title); });
  AddGroup(column, "Space");
  AddPromptStyle(column);
}

}  // namespace

void SayBackOverAnotherScreen(ModalScreen& menu, LocalizedText& label) {
  // `GetOrAdd`, because the menu's object may already carry a watcher. Both the menu and the label
  // are held by reference and must live as long as it does.
  menu.object.GetOrAdd<Watcher>().Watch([&menu] { return static_cast<bool>(menu.Below()); },
                                        [&label](bool over) { label.SetTerm(over ? "common.back" : "menu.resume"); });
}

SelectableButtonParent& AddPauseMenu(Object& menuScreen, const PauseOptions& options) {
  const Menu menu = AddMenu(menuScreen, "Pause Menu", "menu.paused", 1120, 588);
  Object& halves = AddRow(menu.body, "Halves", {}, Theme::Margin);
  AddChoices(AddColumn(halves, "Choices", Place::Sized(kButtonsWidth, 0), 14), menuScreen, options);
  // An empty list means the deer's controls, so a caller cannot ask for an empty page.
  AddControls(halves, options.controls.empty() ? DeerControls() : options.controls);
  // The panel is shared by scenes with a HUD and scenes without, so the way back tries both kinds
  // of manager and skips the one that is not there.
  ModalScreen& screen = MakeModal(menu.parent.object, {}, [] {
    if (const auto hud = MenuManager::Instance()) hud->DoMenu(false);
    if (const auto own = MenuManagerWithoutUIManager::Instance()) own->DoMenu(false);
  });
  // Found by the name that `AddChoices` gives the button. Renaming it there without changing it
  // here leaves nothing to dereference.
  SayBackOverAnotherScreen(screen, *menu.body.FindDescendant("Resume")->GetInChildren<LocalizedText>());
  return menu.parent;
}

MenuManagerWithoutUIManager& AddStandalonePauseMenu(Scene& scene, const PauseOptions& options) {
  // The pause button has a canvas of its own at the level of the touch controls, apart from the
  // menus' canvas.
  Object& button = AddPauseButton(AddScreen(scene.Create("Pause Control"), CanvasOrder::TouchControls)).object;
  Object& menus = AddScreen(scene.Create("Menus"), CanvasOrder::Menu);
  auto& manager = menus.Add<MenuManagerWithoutUIManager>();
  manager.MenuParent = AddPauseMenu(menus, options);
  // The button goes away while time is stopped. The watcher sits on the menus' canvas and not on
  // the button that it switches off.
  menus.Add<Watcher>().Watch([] { return Time::Scale() > 0; }, [&button](bool running) { button.SetActive(running); });
  return manager;
}

}  // namespace vandrel
