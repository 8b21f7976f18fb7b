/*
 * Drives the title screen as a player would, by click, key and stick, then checks which named
 * objects are found, which scene loads were logged and what was saved. Play sends the lines with
 * short pauses, and "restart" brings the title up again over what was saved before it. Tests that
 * need the consent or the outside links start from Regional, which swaps in a device bridge with
 * its own configuration.
 */
#include "engine/core/find.h"
#include "engine/host/device_bridge.h"
#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_name.h"
#include "framework/ui/language/language_utility.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "packages/localization/localization.h"
#include "play/play_through.h"
#include "support/text_fit.h"
#include "support/troubled_files.h"

namespace vandrel {
namespace {

/// A desktop on which every feature flag is on.
struct RegionalBridge : DesktopBridge {
  Data Call(DeviceService service, std::string_view method, const Data::List& arguments) override {
    // Only this one file is answered here. The method is compared first, so the last argument is
    // looked at just for text-file reads.
    if (method == "readTextFileFromAssets" && arguments.back() == Data("GameConf.json")) {
      return R"({"ShowContact": true, "ShowExternalLinks": true})";
    }
    return DesktopBridge::Call(service, method, arguments);
  }
};

DriverOptions Regional(PixelSize size = {1280, 720}) {
  return {.size = size, .prepare = [](OffscreenHost& host) { host.device = std::make_shared<RegionalBridge>(); }};
}

// Pauses 0.1 s before a line and 0.2 s after the last, so an empty list is simply a 0.2 s wait.
void Play(Driver& game, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    game.Wait(0.1);
    game.Do(line);
  }
  game.Wait(0.2);
}

bool Shows(const char* name) { return static_cast<bool>(FindNamed(name)); }

TEST(Title, StartLeadsToTheEditorOnceAndThenStraightToTheCity) {
  PlayThrough game;
  Play(game, {});
  EXPECT_FALSE(Shows("Boss") || Shows("Consent") || Shows("Age Badge"));
  Play(game, {"key Return"});
  EXPECT_EQ(game.Count("sceneName : Character Edit"), 1);

  Play(game, {"save DoneCharaEdit true", "save ReachedSpace true", "restart"});
  EXPECT_TRUE(Shows("Boss"));
  Play(game, {"click Start"});
  // The count runs on across the restart, so a second visit to the editor would make it 2.
  EXPECT_EQ(game.Count("sceneName : Character Edit"), 1);
  EXPECT_EQ(Scenes::Active().Name(), SceneName::City);
}

TEST(Title, WhereConsentIsWantedStartWaitsForItAndItIsRemembered) {
  PlayThrough game(Regional());
  Play(game, {"click Start"});
  ASSERT_EQ(game.host.messages.size(), 1);
  EXPECT_EQ(game.host.messages[0].first, "提示");
  // The bare "sceneName" matches the log line of whichever scene might load, so zero means that
  // Start led nowhere.
  EXPECT_EQ(game.Count("sceneName"), 0);

  Play(game, {"click Consent", "click Hints", "click \"Hint Toggle\"", "restart"});
  EXPECT_FALSE(Shows("Reminder"));
  Play(game, {"click Start"});
  EXPECT_EQ(game.Count("sceneName : Character Edit"), 1);
}

TEST(Title, ErasingKeepsTheSettingsAndNothingElse) {
  PlayThrough game;
  Play(game, {"click \"Choose Language\"", "click 简体中文", "save RecordEasy 5", "save KeyCount 3"});
  // Goes into the preferences, a store apart from the save file that holds the two records;
  // erasing has to empty both.
  Preferences().Save("Other", 1);

  // Pressing OK twice must not erase anything.
  Play(game, {"key Down", "key Down", "key Down", "key Down", "key Right", "key Right", "key Space"});
  ASSERT_TRUE(Shows("Delete Data Panel"));
  // The second Space lands on the panel that the first one opened. It must only close it, which
  // the surviving record shows.
  Play(game, {"key Space"});
  EXPECT_FALSE(Shows("Delete Data Panel"));
  EXPECT_TRUE(SaveFile().KeyExists(SaveKeyUtility::RecordEasy));

  Play(game, {"click \"Delete Data\"", "click \"Erase Data\"", "restart"});
  EXPECT_FALSE(SaveFile().KeyExists(SaveKeyUtility::RecordEasy) || SaveFile().KeyExists(SaveKeyUtility::KeyCount));
  EXPECT_FALSE(Preferences().KeyExists("Other"));
  EXPECT_EQ(Localization::CurrentLanguage(), "简体中文");
  EXPECT_TRUE(Shows("Logo Simplified"));
  EXPECT_FALSE(Shows("Logo Latin") || Shows("Logo Traditional"));
}

TEST(Title, EveryPanelClosesWithTheMenuKeyAndTheMenuComesBack) {
  for (const char* panel : {"Achievements", "Hints", "Delete Data", "Settings"}) {
    SCOPED_TRACE(panel);
    PlayThrough game;
    // The formatted string is a temporary, but it lives until the whole call ends, so its c_str()
    // stays valid while Play runs.
    Play(game, {"wait 0.5", fmt::format("click \"{}\"", panel).c_str(), "wait 0.5", "key Escape", "wait 0.5"});
    // Do throws when it can't carry out the line, so this click shows that the menu is back within
    // reach.
    EXPECT_NO_THROW(game.Do("click Credits"));
  }
}

TEST(Title, TheLogoFollowsALanguageChosenInTheSettings) {
  PlayThrough game;
  Play(game, {"click Settings", "click Language", "click Language", "key Escape"});
  EXPECT_TRUE(Shows("Logo Traditional"));
  EXPECT_EQ(FindNamed("Choose Language")->GetInChildren<Text>()->text, "繁體中文");
}

TEST(Title, EveryTextFitsInEveryLanguage) {
  PlayThrough game(Regional({960, 720}));
  Play(game, {"save ReachedSpace true", "restart", "click Settings"});
  // Hidden widgets are switched on too, so that the texts of closed panels are measured along with
  // the visible ones.
  for (const Ref<UiRect>& widget : FindAll<UiRect>(Inactive::Include)) widget->object.SetActive(true);
  for (std::string_view language : LanguageUtility::LanguageList) {
    ASSERT_TRUE(Localization::HasLanguage(language));
    LanguageUtility::SetLanguage(language);
    ExpectTextsFit();
  }
}

TEST(Title, SaysSoWhenASavedFileCannotBeReadAndLeavesItAlone) {
  {
    // The same start with a healthy disk, to show that the warning is absent without trouble. The
    // block ends this game before the next begins.
    PlayThrough game;
    game.Wait(0.5);
    EXPECT_FALSE(Shows("Saving Off"));
  }
  const std::string saved = R"({"DoneCharaEdit": true})";
  // Declared outside the game's options because the lambda fills it by reference and the last
  // check reads it.
  std::string path;
  {
    PlayThrough game({.prepare = [&](OffscreenHost& host) {
      path = host.info.dataDirectory + "/save.json";
      // Written before the troubled disk is installed, so the file itself is whole and only the
      // game's reads of it fail.
      Disk().Write(path, saved);
      auto disk = std::make_unique<TroubledDisk>();
      disk->failingReads = 1000;
      disk->troubled = "save.json";
      host.disk = std::move(disk);
    }});
    game.Wait(0.5);
    EXPECT_TRUE(Shows("Saving Off"));
    EXPECT_EQ(FindNamed("Saving Off")->GetInChildren<Text>()->text,
              "A saved file could not be read, so saving is off. The file is left as it is.");
    Play(game, {"click Start", "wait 3"});
    EXPECT_EQ(game.Count("cannot be read, so nothing is saved over it"), 1);
    // Quitting first gives a save made on the way out its chance to overwrite the file before it
    // is compared.
    game.Quit();
    EXPECT_EQ(Disk().Read(path), saved);
  }
}

TEST(Title, TheStickSteersTheCursorAndTheHeadFollowsIt) {
  PlayThrough game;
  Play(game, {"wait 2"});
  const Object& head = *FindNamed("Deer Head");
  const Vec3 before = head.Position();
  // A short push down, then the stick is centred so the cursor stops, and the head gets two
  // seconds to catch up.
  for (const char* line : {"pad LeftStick 0 -1", "wait 0.15", "pad LeftStick 0 0", "wait 2"}) game.Do(line);
  EXPECT_LT(head.Position().y, before.y - 0.15f);
  Play(game, {"pad Action1 1"});
  EXPECT_TRUE(SettingsGUIManager::IsOpen());
}

}  // namespace
}  // namespace vandrel
