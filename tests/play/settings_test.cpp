/*
 * Works the settings panel as a player would, with keys, a gamepad and touch, and checks what is
 * in force now and after a restart. The three input tests follow different paths to one shared
 * result, kAllChanged, so a device that misses a row or works it twice shows up as a differing
 * field. The remaining tests write the stored settings or change the host directly, to cover bad
 * values, the system's language and the window's shape. "restart" stands for quitting and starting
 * again: whatever was not stored is lost by it.
 */
#include "engine/audio/audio_listener.h"
#include "engine/host/screen.h"
#include "engine/storage/store.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/debug/debug_manager.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/ui/settings/screen_manager.h"
#include "framework/ui/settings/setting_button.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/settings/settings_manager.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

/// Every row worked once: each slider one step down, each switch flipped, each text one value on.
constexpr Settings kAllChanged{.Inithialized = true,
                               .CameraSpeed = 4,
                               .CameraInverse_X = true,
                               .CameraInverse_Y = true,
                               .Volume = 0.9f,
                               .Volume_BGM = 0.9f,
                               .Volume_SE = 0.7f,
                               .Language = 1,
                               .Vibration = false,
                               .ResoIndex = 0,
                               .FullScreen = false,
                               .CameraDistance = -0.75f,
                               .WaterReflection = false};

void ExpectSettings(const Settings& expected) {
  const Data actual = ToData(SettingsManager::Current()), wanted = ToData(expected);
  // Goes through the fields of the expected settings, including those a caller left out, which
  // hold their defaults. `{.Language = 1}` therefore also demands that nothing else differs from
  // the default. The tolerance of 0.01 absorbs the rounding of slider steps such as 0.9.
  for (const auto& [name, value] : wanted.Entries()) {
    if (value.IsNumber()) {
      EXPECT_NEAR(actual[name].Number(), value.Number(), 0.01) << name;
    } else {
      EXPECT_EQ(actual[name].Bool(), value.Bool()) << name;
    }
  }
}

class SettingsPanel : public testing::Test {
 protected:
  SettingsPanel() { game.Wait(0.2); }

  void Open() {
    game.Do("click Settings");
    game.Wait(0.1);
    // A failed ASSERT leaves this function and not the test that called it.
    ASSERT_TRUE(SettingsGUIManager::IsOpen());
  }

  /// From the title, with presses only.
  void WalkEveryRow(const std::function<void(const char*)>& press) {
    // The presses have neutral names, "Down", "Left" and "OK", which each caller turns into its
    // own device's input. These first two pick the settings on the title and open them.
    press("Down");
    press("OK");
    ASSERT_TRUE(SettingsGUIManager::IsOpen());
    // The game stands still behind the open panel.
    EXPECT_EQ(Time::Scale(), 0);
    std::set<SettingType> reached;
    // Ends at the first selected button that is not a settings row, where the cast gives null.
    // That is the reset button below the last row.
    while (const auto row = SelectableButtonManager::Instance()->CurrentSelectedButton().As<SettingButton>()) {
      // Inserting a type a second time fails. Without this check, a selection that sticks or wraps
      // round would keep the loop going for ever.
      ASSERT_TRUE(reached.insert(row->settingType).second);
      press(row->slider ? "Left" : "OK");
      press("Down");
    }
    // One fewer than there are types, because the row for LowLoadMode is not among those that the
    // presses reach.
    EXPECT_EQ(reached.size(), EnumValues<SettingType>().size() - 1);
    EXPECT_FALSE(reached.contains(SettingType::LowLoadMode));
    press("Down");  // Past the reset.
    press("OK");
  }

  void ExpectAllChangedNowAndAfterARestart() {
    // The first round looks at the settings as just made. The restart at its end throws away
    // whatever was not stored, so the second round sees what was read back.
    for (int run = 0; run < 2; ++run) {
      game.Wait(0.1);
      EXPECT_FALSE(SettingsGUIManager::IsOpen());
      EXPECT_EQ(Time::Scale(), 1);
      ExpectSettings(kAllChanged);
      EXPECT_EQ(Localization::CurrentLanguage(), "日本語");
      EXPECT_NEAR(AudioListener::Volume(), kAllChanged.Volume, 0.01f);
      EXPECT_FALSE(Screen::IsFullScreen());
      EXPECT_EQ(DebugManager::Instance()->DebugMode, run == 0);  // It is not a saved setting.
      game.Do("restart");
    }
  }

  void Touch(Vec2 pixels) {
    // Pixels count from the bottom of the screen and the command's fractions from the top, hence
    // the `1 -`. On a screen 720 high, y = 180 becomes 0.75.
    game.Do(fmt::format("touch 0 {} {}", pixels.x / Screen::Width(), 1 - pixels.y / Screen::Height()));
  }
  static SettingButton& Row(SettingType type) {
    return *SettingsGUIManager::Instance()->SettingButtonDictionary.at(type);
  }

  PlayThrough game;
};

TEST_F(SettingsPanel, EveryRowByKeyboard) {
  WalkEveryRow([&](std::string name) { game.Do("key " + (name == "OK" ? "Space" : name)); });
  ExpectAllChangedNowAndAfterARestart();
}

TEST_F(SettingsPanel, EveryRowByGamepad) {
  WalkEveryRow([&](std::string name) {
    // Each press is a 1 followed by a 0. Without the release, the next press of the same button
    // would be no change.
    for (int value : {1, 0}) game.Do(fmt::format("pad {} {}", name == "OK" ? "Action1" : "DPad" + name, value));
  });
  ExpectAllChangedNowAndAfterARestart();
}

TEST_F(SettingsPanel, EveryRowByTouch) {
  Open();
  for (SettingType type : EnumValues<SettingType>()) {
    // The type's name serves twice: as the field of the settings that holds a slider's goal, and
    // as the name of the button to click.
    const std::string name(EnumName(type));
    if (const Ref<Slider> slider = Row(type).slider) {
      const Rect track = slider->track->ScreenRect();
      Touch(track.Center());
      // A finger that slips onto the next row keeps its slider.
      const float goal = InverseLerp(slider->minValue, slider->maxValue, ToData(kAllChanged)[name].Number());
      // `goal` is the share of the track that belongs to the wanted value: 0.9 on a slider from 0
      // to 1 lies nine tenths of the way along. The finger ends 60 pixels below the track and must
      // still move this slider.
      Touch({Lerp(track.min.x, track.max.x, goal), track.min.y - 60});
      game.Do("touch 0 up");
    } else if (type != SettingType::LowLoadMode) {
      game.Do("click " + name);
    }
    game.Wait(0.1);
  }
  game.Do("click \"Close Settings\"");
  ExpectAllChangedNowAndAfterARestart();
}

TEST_F(SettingsPanel, LowLoadModeAsksFirstAndCanBeSwitchedOffAgain) {
  const auto expectMode = [&](bool on) {
    game.Wait(0.2);
    EXPECT_EQ(SettingsManager::Current().LowLoadMode, on);
    // The frame rate shows that the mode is in force and not merely stored.
    EXPECT_EQ(Application::Current().TargetFrameRate(), on ? 30 : 60);
  };
  Open();
  game.Do("click LowLoadMode");
  game.Do("click \"Low Load No\"");
  expectMode(false);
  EXPECT_FALSE(Row(SettingType::LowLoadMode).toggle->IsOn());

  game.Do("click LowLoadMode");
  game.Do("click \"Low Load Yes\"");
  expectMode(true);
  EXPECT_EQ(game.Count("sceneName : Title"), 1);
  game.Do("restart");
  expectMode(true);

  Open();
  // Switching it off takes a single click and no question. Escape then closes the panel, and the
  // restart shows that the change was stored.
  game.Do("click LowLoadMode");
  game.Do("key Escape");
  game.Do("restart");
  expectMode(false);
}

TEST_F(SettingsPanel, TheResolutionWrapsAndOutlivesARestartButNotAReset) {
  Open();
  // Six clicks on one button: the fifth wraps from 25% round to 100%, and the sixth leaves 75%,
  // the 0.75 expected after the restart.
  for (const char* shown : {"100%", "75%", "50%", "25%", "100%", "75%"}) {
    game.Do("click ResolutionIndex");
    EXPECT_EQ(Row(SettingType::ResolutionIndex).text->text, shown);
  }
  for (const char* line : {"click Language", "click FullScreen", "key Escape", "restart", "wait 0.1"}) game.Do(line);
  EXPECT_EQ(Quality().renderScale, 0.75f);

  Open();
  game.Do("click \"Reset Settings\"");
  // A reset keeps the chosen language and puts the other fields back to their defaults, full
  // screen included.
  ExpectSettings({.Language = 1});
  EXPECT_EQ(Quality().renderScale, 1);
  EXPECT_TRUE(Screen::IsFullScreen());
}

TEST_F(SettingsPanel, StoredValuesOutOfRangeOrMistypedFallBackOneByOne) {
  // Four numbers out of range, a word where a number belongs and a number where a switch belongs.
  // Volume_SE is the one unusual value that can be used, and it must survive its bad neighbours.
  // The 0 for Vibration must not be taken for false.
  game.Do(
      R"(save SettingsKey {"Inithialized": true, "Language": 99, "ResoIndex": 7, "Volume": -3, "CameraSpeed": 1e9, "Volume_SE": 0.5, "Volume_BGM": "loud", "Vibration": 0})");
  game.Do("restart");
  game.Wait(0.1);
  Open();
  ExpectSettings({.Inithialized = true, .Volume_SE = 0.5f});
}

TEST_F(SettingsPanel, OnlyAFirstRunTakesTheSystemsLanguage) {
  // Chinese is told apart by its region. "kok" begins like Korean's "ko" but is another language,
  // and gets 0 just as "hi" does.
  const std::pair<const char*, int> locales[] = {{"ko_KR", 4}, {"zh_TW", 2}, {"zh_CN", 3},
                                                 {"hi", 0},    {"kok", 0},   {"ru", 9}};
  for (const auto& [locale, language] : locales) {
    // Without stored settings the restart counts as a first run, which is when the locale is
    // looked at.
    SaveFile().DeleteKey(SaveKeyUtility::SettingsKey);
    game.host.info.locale = locale;
    game.Do("restart");
    EXPECT_EQ(SettingsManager::Current().Language, language) << locale;
  }
  // The settings are kept this time, so the new locale changes nothing and the Russian of the
  // table's last row stays.
  game.host.info.locale = "ja";
  game.Do("restart");
  EXPECT_EQ(Localization::CurrentLanguage(), "Русский");
}

TEST_F(SettingsPanel, ResizingKeepsTheDisplaysShape) {
  game.host.size = {1920, 1080};
  ScreenManager::Resize(true, 1000, 1000);
  // The display is 16:9, and so is the result: 1111 * 9 / 16 is 624.9, rounded to 625. The larger
  // request below ends at the display's own size.
  EXPECT_EQ(game.host.requestedSize, (PixelSize{1111, 625}));
  ScreenManager::Resize(false, 4000, 2000);
  EXPECT_EQ(game.host.requestedSize, (PixelSize{1920, 1080}));
}

}  // namespace
}  // namespace vandrel
