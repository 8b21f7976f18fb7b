#include "combat/enemy_editor_manager.h"
#include "combat/key_manager.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "packages/localization/localized_text.h"
#include "play/play_through.h"
#include "world/era_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

/// Popups take no input at first.
constexpr double kSettle = 0.4;

/// The screens that are up, from the bottom of the stack to its top, by their objects' names.
std::string Stack() {
  std::vector<std::string> names;
  for (Ref<ModalScreen> screen = ModalScreen::Top(); screen; screen = screen->Below()) {
    names.insert(names.begin(), screen->object.Name());
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

/// Only the buttons of the screen on top can be chosen, by stick, key or pointer.
void ExpectOnlyTheTopChoosable() {
  const Ref<ModalScreen> top = ModalScreen::Top();
  for (const Ref<SelectableButton>& button : SelectableButtonManager::Instance()->SelectableButtonList) {
    EXPECT_TRUE(top && button->object.IsChildOf(top->object)) << button->object.Name() << " under " << Stack();
  }
}

/// What the prompt at the foot of the screen says that the menu key does, or empty when none shows.
std::string Promised() {
  std::vector<std::string> terms;
  for (const char* guide : {"Back Guide", "Menu Guide"}) {
    for (const Ref<Object>& shown : FindAllNamed(guide)) {
      // A glyph on a button promises what the button says.
      const Object& says = shown->Parent()->Get<SelectableButton>() ? *shown->Parent() : *shown;
      terms.push_back(says.GetInChildren<LocalizedText>()->Term());
    }
  }
  return fmt::format("{}", fmt::join(terms, ", "));
}

void GiftBox(PlayThrough& game) {
  GameAdManager::Instance()->m_time = 200;
  ASSERT_TRUE(game.WaitUntil([] { return ModalScreen::IsAnyUp(); }, 1));
}
void TreasurePopup(PlayThrough&) { AdManager::Instance()->ShowPopupCheck(); }
/// What a watched ad that failed leaves.
void AdFailed(PlayThrough& game) {
  TreasurePopup(game);
  AdManager::Instance()->popup_Failed->SetActive(true);
}
void KeyPanel(PlayThrough&) { KeyManager::Instance()->PanelOpen(ZoneType::ShowingFish); }
void Roster(PlayThrough&) { EnemyEditorManager::Instance()->PanelOpen(); }
void FutureRoster(PlayThrough&) { EnemyEditorManagerFuture::Instance()->PanelOpen(); }
void Settings(PlayThrough&) { SettingsGUIManager::Instance()->DoSettings(true); }
void Achievements(PlayThrough&) { SteamAchievements::Instance()->DoAchievements(true); }
void PauseMenu(PlayThrough& game) { game.Do("key Escape"); }
void MenuOverFutureRoster(PlayThrough& game) {
  FutureRoster(game);
  game.Wait(kSettle);
  PauseMenu(game);
}
/// From the menu that came over the roster.
void SettingsOverFutureRoster(PlayThrough& game) {
  MenuOverFutureRoster(game);
  game.Wait(kSettle);
  game.Do("key Down");
  game.Do("key Space");
}
/// The ad box's timer and the showcase's zone both act in a physics step, so they may come in the same one.
void GiftBoxOverKeyPanel(PlayThrough& game) {
  KeyPanel(game);
  TimeScaleManager::ToZero();
  AdManager::Instance()->panel_Interstitial->SetActive(true);
}

/// Takes every screen away by its own buttons.
void CloseAll(PlayThrough& game) {
  AdManager& ads = *AdManager::Instance();
  if (ads.popup_Failed->IsActive()) ads.DismissFailure();
  if (ads.popup_Check->IsActive()) ads.CancelPopupCheck();
  if (ads.panel_Interstitial->ActiveSelf()) ads.DeclineBox();
  if (KeyManager::Instance()->ShowingCheckPanel->IsActive()) KeyManager::Instance()->PanelClose();
  if (SettingsGUIManager::IsOpen()) SettingsGUIManager::Instance()->DoSettings(false);
  if (SteamAchievements::IsOpen()) SteamAchievements::Instance()->DoAchievements(false);
  if (MenuManager::IsOpen()) MenuManager::Instance()->DoMenu(false);
  if (EnemyEditorManager::IsOpen()) EnemyEditorManager::Instance()->PanelClose();
  if (EnemyEditorManagerFuture::IsOpen()) EnemyEditorManagerFuture::Instance()->PanelClose();
  game.Wait(kSettle);
  ASSERT_FALSE(ModalScreen::IsAnyUp()) << Stack();
  ASSERT_EQ(Time::Scale(), 1);
}

struct After {
  std::string stack;
  float timeScale;
};

struct Case {
  const char* name;
  std::function<void(PlayThrough&)> open;
  /// What the prompt promises before the press.
  const char* promise;
  /// After Esc or the gamepad's Start.
  After menu;
  /// After Backspace or the gamepad's B.
  After back;
};

const std::vector<std::vector<const char*>> kMenuPresses = {{"key Escape"}, {"pad Command 1", "pad Command 0"}};
const std::vector<std::vector<const char*>> kBackPresses = {{"key Backspace"}, {"pad Action2 1", "pad Action2 0"}};

TEST(StackedScreens, TheScreenOnTopTakesTheMenuAndBackPresses) {
  const After resumed{"", 1};
  const After future{"Future Enemy Editor Panel", 0};
  const Case cases[] = {
      {"gift box", GiftBox, "ads.box.decline", resumed, resumed},
      {"treasure popup", TreasurePopup, "common.cancel", resumed, resumed},
      {"failed ad over the treasure popup", AdFailed, "common.ok", resumed, resumed},
      {"key panel", KeyPanel, "common.close", resumed, resumed},
      {"roster, which the menu closes", Roster, "controls.menu", {"Pause Menu", 0}, {"Enemy Editor Panel", 0}},
      {"future roster, which the menu comes over",
       FutureRoster,
       "controls.menu",
       {"Future Enemy Editor Panel, Pause Menu", 0},
       future},
      {"menu over the future roster", MenuOverFutureRoster, "common.back", future, future},
      {"settings over the future roster",
       SettingsOverFutureRoster,
       "common.close",
       future,
       {"Future Enemy Editor Panel, Settings Panel", 0}},
      {"settings", Settings, "common.close", resumed, {"Settings Panel", 0}},
      {"achievements", Achievements, "common.close", resumed, resumed},
      {"pause menu", PauseMenu, "menu.resume", resumed, resumed},
      {"gift box over the key panel", GiftBoxOverKeyPanel, "ads.box.decline", {"Key Panel", 0}, {"Key Panel", 0}},
  };
  PlayThrough game({.scene = "City Future"});
  game.Do(fmt::format("save {} true", SaveKeyUtility::TimeTraveled));
  game.Do("load Title");  // From there, the city is built in the era last travelled to.
  game.Do("load \"City Future\"");
  game.Wait(2.5);
  ASSERT_EQ(EraManager::CurrentEra(), EraType::Future);
  for (const Case& test : cases) {
    for (const bool menuKey : {true, false}) {
      for (const std::vector<const char*>& press : menuKey ? kMenuPresses : kBackPresses) {
        SCOPED_TRACE(fmt::format("{}, {}", test.name, press.front()));
        test.open(game);
        game.Wait(kSettle);
        ASSERT_TRUE(ModalScreen::IsAnyUp());
        EXPECT_EQ(Time::Scale(), 0);
        ExpectOnlyTheTopChoosable();
        EXPECT_EQ(Promised(), test.promise);

        for (const char* step : press) game.Do(step);
        game.Wait(kSettle);
        const After& expected = menuKey ? test.menu : test.back;
        EXPECT_EQ(Stack(), expected.stack);
        EXPECT_EQ(Time::Scale(), expected.timeScale);
        ExpectOnlyTheTopChoosable();
        CloseAll(game);
      }
    }
  }
}

TEST(StackedScreens, AnEscMeantToPauseDoesNotAnswerAPopupThatCameJustThen) {
  PlayThrough game({.scene = "Test/Treasure"});
  game.Wait(2.5);
  GiftBox(game);
  game.Do("key Escape");
  EXPECT_EQ(Stack(), "Ad Box");
  EXPECT_EQ(Time::Scale(), 0);
  game.Wait(kSettle);
  game.Do("key Escape");
  EXPECT_EQ(Stack(), "");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vandrel
