/*
 * Builds the title scene: a title panel with the logo, the menu, the corner buttons and the
 * language selector, then the dialogs, the virtual cursor and the backdrop. The TitleManager is
 * made first, and the helpers fill its fields with the objects they create, while the buttons call
 * back into it. The order in Title matters, because later helpers read what earlier ones stored.
 * The cursor comes near the end, as it serves only controls that already exist.
 */
#include "content/screens/achievements/achievements_panel.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/virtual_cursor.h"
#include "content/screens/settings_panel.h"
#include "content/screens/title/logo.h"
#include "content/screens/title/title_backdrop.h"
#include "content/screens/title/title_dialogs.h"
#include "framework/publisher/request_store_review.h"
#include "framework/save/saving_off_notice.h"
#include "framework/scene_changer.h"
#include "framework/title/cursor_guide.h"
#include "framework/title/promotional_video.h"
#include "framework/ui/controller/cursor_controller.h"
#include "framework/ui/language/language_utility.h"
#include "framework/ui/language/localize_english.h"
#include "packages/localization/localized_text.h"
#include "packages/tween/tweens.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kMenuWidth = 380;
constexpr float kSmallHeight = 52;
constexpr float kSmallText = 22;

ButtonStyle SmallButton(const char* icon, float width) {
  return {.place = Place::Sized(width, kSmallHeight), .icon = icon, .textSize = kSmallText};
}

Button& AddSceneButton(Object& menu, const char* name, const Words& words, const char* icon, const char* sceneName) {
  // Only the pointer to the scene's name is kept, so it must stay valid as long as the button
  // does; the names passed here are constants.
  return AddButton(menu, name, words, [sceneName] { SceneChanger::Load(sceneName); }, {.icon = icon});
}

// The entries appear from top to bottom in the order they are added. `title` and `settings` are
// held by reference in the buttons and must outlive the menu.
void MainMenu(Object& side, TitleManager& title, SettingCall& settings) {
  Object& menu = AddColumn(side, "Menu", Place::Sized(kMenuWidth, kFit), 14);
  AddButton(menu, "Start", "title.start", [&title] { title.StartScene(); },
            {.place = RowPlace(80), .icon = "Play", .primary = true, .textSize = 36});
  title.bossButton = AddSceneButton(menu, "Boss", "title.boss", "Skull", SceneName::CityFutureBossDeer).object;
  AddButton(menu, "Settings", "common.settings", [&settings] { settings.DoSettings(true); }, {.icon = "Gear"});
  // The panel is made in the menu's scene, not under the menu. Its object must carry an
  // AchievementsCall, since the result is used without a check.
  AchievementsCall& achievements = *AddAchievements(menu.GetScene()).object.Get<AchievementsCall>();
  AddButton(menu, "Achievements", "common.achievements", [&achievements] { achievements.DoAchievements(true); },
            {.icon = "Trophy"});
  AddSceneButton(menu, "Credits", "title.credits", "Film", SceneName::Credits);
}

/// A switch whose object also holds its label, so that the two hide together.
Toggle& AddLabelledToggle(Object& parent, const char* name, const Words& words) {
  Toggle& toggle = AddWideToggle(parent, name, RowPlace(kSmallHeight));
  toggle.face->color = Theme::Glass;
  toggle.face.As<Image>()->cornerRadius = Theme::CardRadius;
  // The inset of 104 on the right keeps the words clear of the switch.
  AddLabel(toggle.object, words, Place::Inset(16, 2, 104, 2),
           {.size = Theme::SmallSize, .color = Theme::Light, .align = Anchor::Left});
  return toggle;
}

/// What only some regions show, above the small buttons that everybody has.
void Corner(Object& panel, TitleManager& title) {
  Object& corner =
      AddColumn(panel, "Corner", Place::At(Anchor::BottomRight, {-Theme::Margin, Theme::Margin}, {500, kFit}));
  title.consentToggle = AddLabelledToggle(corner, "Consent", "title.consent");
  // Passing `title` as the owner ties the subscription to the manager that the handler calls.
  title.consentToggle->changed.Add(title, [&title](bool) { title.onToggleChange(); });
  title.lowModeToggle = AddLabelledToggle(corner, "Low Mode", "settings.LowLoadMode");
  title.lowModeToggle->changed.Add(title, [&title](bool) { title.onLowModeToggleChange(); });

  // The buttons are 76, 170 and 230 wide, 476 together, which leaves 24 of the column's 500 for
  // the two gaps between them. A wider button or a fourth one does not fit.
  Object& row = AddRow(corner, "Small Buttons", RowPlace(kSmallHeight));
  row.Get<StackLayout>()->gather = 1;
  title.Cadpa = AddButton(
                    row, "Age Badge", Verbatim("12+"), [&title] { title.OnClickCadpa(true); }, SmallButton("", 76))
                    .object;
  title.hintButton = AddButton(
                         row, "Hints", "title.hints", [&title] { title.OnClickHint(true); }, SmallButton("Info", 170))
                         .object;
  AddButton(
      row, "Delete Data", "title.delete", [&title] { title.ShowDeleteDataPanel(true); }, SmallButton("Bin", 230));
}

/// A dot on the hint button, until the player asks not to be reminded.
void HintReminder(TitleManager& title) {
  // Runs only after title.hintButton and title.hinttoggle are both set, since neither is checked.
  // Corner sets the first.
  const Place corner = Place::At(Anchor::TopRight, {6, 6}, {20, 20});
  Object& dot = AddPlate(*title.hintButton, "Reminder", Theme::Danger, corner, Image::kRound).object;
  // The toggle means "do not remind me", so the dot shows the opposite of its value.
  title.hinttoggle->changed.Add(dot, [&dot](bool hidden) { dot.SetActive(!hidden); });
}

/// Across the top, only while what the player does is not being kept: the player should know before playing.
void SavingOffBanner(Object& panel) {
  Image& plate = AddPlate(panel, "Saving Off", Theme::Glass, Place::At(Anchor::Top, {0, -Theme::Margin}, {660, 84}));
  AddIcon(plate.object, "Warning", Place::At(Anchor::Left, {18, 0}, {44, 44}), Theme::Accent);
  const Text& label = AddLabel(plate.object, "saving.off", Place::Inset(78, 4, 18, 4),
                               {.size = Theme::SmallSize, .color = Theme::Light, .align = Anchor::Left});
  // The component sits on the panel and not on the plate it controls, so hiding the plate does not
  // switch the component off.
  SavingOffNotice& notice = panel.Add<SavingOffNotice>();
  notice.notice = plate.object;
  notice.label = label.object.Get<LocalizedText>();
}

VDropDown& LanguageSelector(Object& panel, const Logos& logos) {
  Object& holder = AddGroup(panel, "Language Selector");
  VDropDown& dropdown = holder.Add<VDropDown>();
  LocalizeEnglish& selector = holder.Add<LocalizeEnglish>();
  // The selector gets the dropdown and all three logos, which Heading must therefore have made
  // before this runs.
  selector.dropdown = dropdown;
  selector.logo_Normal = logos.latin;
  selector.logo_C_Tra = logos.traditional;
  selector.logo_C_Sim = logos.simplified;

  ButtonStyle style = SmallButton("Globe", 270);
  style.place = Place::At(Anchor::TopRight, Vec2(-Theme::Margin), style.place.size);
  const Button& current = AddButton(
      holder, "Choose Language", Verbatim(" "), [&dropdown] { dropdown.Pressed(); }, style);
  // The button starts with a single space as its text, and the dropdown takes over that text as
  // its label.
  dropdown.label = current.object.GetInChildren<Text>();

  const Dialog dialog = AddDialog(holder, "Languages", "settings.Language", 680);
  Object& grid = AddGrid(dialog.body, "Options", 2, {0, Theme::RowHeight});
  // An index means the same thing in three places: the language list, the value given to
  // SetLanguage and the position in dropdown.labels. The labels must therefore be added in list
  // order, with none left out.
  for (int index = 0; LanguageUtility::Exists(index); ++index) {
    const std::string name(LanguageUtility::LanguageList[index]);
    const Button& option = AddButton(grid, name, Verbatim(name), [&selector, index] { selector.SetLanguage(index); });
    dropdown.labels.push_back(option.object.GetInChildren<Text>());
  }
  // -1 is no language, as the list starts at 0, so this closes without choosing. The cursor's
  // cancel sends the same value.
  AddButton(dialog.body, "Close Languages", "common.close", [&dropdown] { dropdown.SetValue(-1); }, {.primary = true});
  // The selector and the dropdown share one panel, the dialog's root.
  selector.languagePanel = dropdown.buttonPanrent = dialog.root;
  return dropdown;
}

Logos Heading(Object& side) {
  Object& logo = AddGroup(side, "Logo", Place::Sized(kLogoSize.x, kLogoSize.y));
  // The swing starts at 1 degree and runs to 3 and back, 2.4 seconds each way, so a full cycle
  // takes 4.8 seconds and the logo is never level. The group turns, not the pictures, so whichever
  // logo shows swings the same way.
  logo.SetLocalEulerAngles({0, 0, 1});
  Tweens::LocalRotate(logo, Vec3{0, 0, 3}, 2.4f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopMode::PingPong);
  AddLabel(side, "title.motto", RowPlace(48), {.size = 30, .overGame = true, .name = "Motto"});
  return AddLogos(logo);
}

void Title(Scene& scene) {
  TitleManager& title = scene.Create("Title Manager").Add<TitleManager>();
  title._RequestStoreReview = title.object.Add<RequestStoreReview>();
  title.object.Add<PVTimeChecker>();
  // Made before the menu, whose settings button needs the result. It has a screen of its own, in
  // front of this one: order 40 against 20.
  SettingCall& settings = AddSettingsPanel(scene);

  Object& screen = AddScreen(scene.Create("Title Screen"), CanvasOrder::Menu);
  title.panel_Start = AddGroup(screen, "Start Panel");
  Object& panel = AddGroup(screen, "Title Panel");
  title.panel_Title = panel;

  // Its middle keeps to a quarter of the screen's width, on any shape of screen.
  Object& side =
      AddColumn(panel, "Side",
                {.anchorMin = {0.25f, 0}, .anchorMax = {0.25f, 1}, .position = {0, 16}, .size = {kLogoSize.x, 0}}, 8);
  // Called before MainMenu so that the logo and the motto stand above the buttons in the column.
  // The logos are kept for the language selector.
  const Logos logos = Heading(side);
  MainMenu(side, title, settings);
  Corner(panel, title);
  SavingOffBanner(panel);
  AddDebugPanel(AddGroup(panel, "Debug Corner", Place::At(Anchor::Right, {}, {280, 0})));
  VDropDown& languages = LanguageSelector(panel, logos);
  // Has to come after Corner and before HintReminder, which reads the hint button and the hint
  // toggle from `title`.
  AddTitleDialogs(screen, title);
  HintReminder(title);

  // Placed after everything that adds controls to `screen`, since a control added later would get
  // no stop. The settings panel is on another screen and is not covered by this call.
  CursorGuide& guide = AddVirtualCursor(screen);
  // Cancelling closes whatever is open on this screen: the title dialogs and the language list.
  guide.cancelled.Add(title, [&title, &languages] {
    CloseTitleDialogs(title);
    languages.SetValue(-1);
  });
  // The controller is on the same object as the guide, where AddVirtualCursor put it, so the
  // lookup finds it.
  AddTitleBackdrop(scene, *guide.object.Get<CursorController>());
}

const SceneRecipe kTitle(SceneName::Title, Title);

}  // namespace
}  // namespace vandrel
