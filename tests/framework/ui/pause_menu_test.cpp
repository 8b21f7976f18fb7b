/*
 * Plays two scenes through scripted key, pad and click steps and checks that an open pause menu
 * holds the time scale at 0 and that closing it brings back 1. The second test goes through the
 * menu's tabs, on to settings and at last to the title scene, each step starting from the state
 * the one before it left.
 */
#include "framework/ui/menu/menu_bar.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

bool IsMenuOpen() { return MenuManager::IsOpen() || MenuManagerWithoutUIManager::IsOpen(); }

TEST(PauseMenuTest, BothMenusPauseAndResumeByKeyboardGamepadAndTouch) {
  using Script = std::vector<const char*>;
  // Each pair is one way to open and the matching way to close. A pad button is sent as 1 and then
  // 0, so it is released again before the next step.
  const std::pair<Script, Script> kWays[] = {
      {{"key Escape"}, {"key Space"}},
      {{"pad Command 1", "pad Command 0"}, {"pad Action1 1", "pad Action1 0"}},
      {{"click \"Pause Button\""}, {"click Resume"}},
  };
  for (const char* scene : {"Test/HUD", "Test/Pause Menu"}) {
    PlayThrough game({.scene = scene});
    game.Wait(0.1);
    for (const auto& [open, close] : kWays) {
      SCOPED_TRACE(fmt::format("{}: {}", scene, open.front()));
      for (const char* step : open) game.Do(step);
      EXPECT_TRUE(IsMenuOpen() && Time::Scale() == 0);
      for (const char* step : close) game.Do(step);
      game.Wait(0.1);
      EXPECT_TRUE(!IsMenuOpen() && Time::Scale() == 1);
    }
  }
}

TEST(PauseMenuTest, TabsWrapAndTheButtonsLeadOn) {
  PlayThrough game({.scene = "Test/HUD"});
  game.Do("key Escape");
  const Ref<MenuBar> bar = Find<MenuBar>();
  // Left lands on panel 2, the next Right wraps from 2 to 0, and the last moves on to 1, with the
  // other two panels inactive each time.
  for (const auto& [key, page] : {std::pair{"key Left", 2}, {"key Right", 0}, {"key Right", 1}}) {
    game.Do(key);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->Panels[i]->IsActive(), i == page) << key;
  }

  game.Do("key Down");
  game.Do("key Space");
  EXPECT_TRUE(SettingsGUIManager::IsOpen() && !MenuManager::IsOpen() && Time::Scale() == 0);
  SettingsGUIManager::Instance()->DoSettings(false);

  game.Do("key Escape");
  game.Do("click \"Quit To Title\"");
  EXPECT_TRUE(game.WaitUntil([] { return Scenes::Active().Name() == "Title" && Time::Scale() == 1; }, 10));
}

}  // namespace
}  // namespace vandrel
