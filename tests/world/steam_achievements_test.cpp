/*
 * Unlocks and counts achievements through the static calls of SteamAchievements and checks the
 * traces they leave: a line in achievement.txt, a saved flag, popups and the panel's rows. The
 * save manager is made first by the fixture, and each test then adds the achievements manager,
 * which reads the saved flags and counters. Tests that need an earlier save or another disk
 * therefore set it up before calling Make. Flags, sprites and rows share one index, the number of
 * the achievement type.
 */
#include "world/steam_achievements.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "content/screens/achievements/achievements_panel.h"
#include "engine/storage/disk.h"
#include "engine/ui/image.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "support/engine_test.h"
#include "support/troubled_files.h"
#include "world/achievements_ugui.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// Refuses every append, as a full or read-only disk would.
struct UnwritableLog : Disk {
  // Just appending fails; the other operations keep the behaviour of Disk.
  void Append(const std::string& path, std::string_view) override { throw DiskError("cannot append to " + path); }
};

class SteamAchievementsTest : public EngineTest {
 protected:
  SteamAchievementsTest() { SaveDataManager::CreateSaveDataManager(); }

  SteamAchievements& Make() {
    SteamAchievements& made = AddAchievements(Scenes::Active());
    RunFrames();
    return made;
  }

  // A missing file reads as empty text and gives no lines. Only text ended by a newline counts:
  // "a\nb" gives just "a", so a line written without its ending would be noticed.
  std::vector<std::string> LogLines() const {
    const std::string text = host.disk->Read(host.info.dataDirectory + "/achievement.txt").value_or("");
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  // With nothing saved the list is empty, and the at() calls in the tests then throw instead of
  // reading past the end.
  static std::vector<bool> SavedFlags() {
    return SaveDataManager::Instance()->Load(SaveKeyUtility::AchievementFlag, std::vector<bool>{});
  }

  // Call this before Make, since the manager takes the stored list when it starts.
  static void SaveFlags(std::vector<bool> flags) {
    SaveDataManager::Instance()->Save(SaveKeyUtility::AchievementFlag, flags);
  }
};

TEST_F(SteamAchievementsTest, AnUnlockHappensOnceWithItsLineItsSavedFlagAndAPopupThatGoes) {
  SteamAchievements& achievements = Make();
  SteamAchievements::Unlock(ACHVType::Genius);
  // The repeat must add no second line; ElementsAre below accepts exactly one.
  SteamAchievements::Unlock(ACHVType::Genius);
  EXPECT_THAT(
      LogLines(),
      ElementsAre(MatchesRegex("SteamACHV_16,Genius,True,[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}")));
  EXPECT_TRUE(SavedFlags().at(16));
  EXPECT_TRUE(achievements.popup->IsActive());
  EXPECT_EQ(achievements.popupImage->sprite, achievements.Sprites[16]);
  EXPECT_FALSE(achievements.popupAll->IsActive());
  // popWaitTime is how long the popup stays; the extra second leaves room for it to go away.
  RunSeconds(achievements.popWaitTime + 1);
  EXPECT_FALSE(achievements.popup->IsActive());
}

TEST_F(SteamAchievementsTest, TheLastDeedAlsoEarnsTheWholeSetWhichHasNoLineOfItsOwn) {
  std::vector<bool> flags(18, true);
  // Flag 17 is the deed about to be done and flag 1 the whole set. Flag 0 stays false to the end,
  // so it must not be needed for the set.
  flags[0] = flags[1] = flags[17] = false;
  SaveFlags(flags);
  SteamAchievements& achievements = Make();
  SteamAchievements::Unlock(ACHVType::_100_BEEF);
  EXPECT_THAT(LogLines(), ElementsAre(testing::StartsWith("SteamACHV_17,100% Beef,True,")));
  EXPECT_TRUE(SavedFlags().at(1));
  EXPECT_TRUE(achievements.popup->IsActive() && achievements.popupAll->IsActive());
}

TEST_F(SteamAchievementsTest, CountersUnlockAtTheirThresholdsAndKeepCounting) {
  struct Case {
    void (*count)();
    ACHVType type;
    int threshold;
  };
  SteamAchievements& achievements = Make();
  for (const Case& row : {Case{SteamAchievements::CountSheep, ACHVType::Counting_Sheep, 100},
                          {SteamAchievements::CountBeef, ACHVType::_100_BEEF, 4},
                          {SteamAchievements::CountDeerfy, ACHVType::Dead_or_Deer, 10},
                          {SteamAchievements::CountGun, ACHVType::Deer_hunting, 30}}) {
    // One count short of the threshold must leave the type locked. The two counts after that reach
    // it and pass it, so beef ends at 3 + 2 = 5.
    for (int i = 1; i < row.threshold; ++i) row.count();
    EXPECT_FALSE(achievements.IsUnlocked(row.type)) << EnumName(row.type);
    row.count();
    row.count();
    EXPECT_TRUE(achievements.IsUnlocked(row.type)) << EnumName(row.type);
  }
  EXPECT_EQ(achievements.countBeef, 5);
  // One line for each of the four types: counting past the threshold does not log again.
  EXPECT_EQ(LogLines().size(), 4u);
}

TEST_F(SteamAchievementsTest, CountersAreKeptWhenTheGameGoesToTheBackgroundAndWhenTheSceneEnds) {
  SteamAchievements& achievements = Make();
  for (int i = 0; i < 3; ++i) SteamAchievements::CountSheep();
  application->PostBackground(true);
  // The background notice is posted, not handled on the spot, so a frame has to run before the
  // save is read.
  RunFrames();
  EXPECT_EQ(SaveDataManager::Instance()->Load(SaveKeyUtility::CountSheep, 0), 3);
  application->PostBackground(false);
  SteamAchievements::CountGun();
  // The second way to a save: the gun count was raised after the background save, so its 1 can
  // come only from the manager's end.
  achievements.object.Destroy();
  RunFrames();
  EXPECT_EQ(SaveDataManager::Instance()->Load(SaveKeyUtility::CountGun, 0), 1);
}

TEST_F(SteamAchievementsTest, AStoredListOfAnotherLengthIsPaddedOrCut) {
  // The manager keeps 18 flags. From 3 the list is padded, from 25 it is cut, and flag 2 survives
  // both.
  for (const size_t length : {3u, 25u}) {
    std::vector<bool> flags(length, false);
    flags[2] = true;
    SaveFlags(flags);
    SteamAchievements& achievements = Make();
    EXPECT_EQ(achievements.AchievementFlag.size(), 18u) << length;
    EXPECT_TRUE(achievements.IsUnlocked(ACHVType::Self_sacrifice)) << length;
    // Index 17 is the last one and lies beyond a stored list of 3, so this write works only if the
    // list really was lengthened.
    SteamAchievements::Unlock(ACHVType::_100_BEEF);
    EXPECT_TRUE(SavedFlags().at(17)) << length;
    // The manager has to be gone before the next round makes another from the new save.
    achievements.object.Destroy();
    RunFrames();
  }
}

TEST_F(SteamAchievementsTest, AStoredFlagOfTheWrongTypeLosesOnlyThatFlag) {
  // The number at index 3 is not a boolean and reads as locked, while the true values at 2 and 4,
  // on both sides of it, are kept.
  SaveDataManager::Instance()->Save(SaveKeyUtility::AchievementFlag, Data::Parse(R"([false, false, true, 1, true])"));
  Make();
  EXPECT_TRUE(SteamAchievements::IsUnlocked(ACHVType::Self_sacrifice));
  EXPECT_FALSE(SteamAchievements::IsUnlocked(ACHVType::_13th_Deer));
  EXPECT_TRUE(SteamAchievements::IsUnlocked(ACHVType::The_Trudeer_Show));
}

TEST_F(SteamAchievementsTest, ALogThatCannotBeWrittenDoesNotStopTheUnlock) {
  host.disk = std::make_unique<UnwritableLog>();
  SteamAchievements& achievements = Make();
  SteamAchievements::Unlock(ACHVType::Rhinosaber);
  EXPECT_TRUE(SavedFlags().at(14));
  EXPECT_TRUE(achievements.popup->IsActive());
  // The failed append is reported once, and the flag and popup still follow.
  EXPECT_EQ(log.Count("The achievement SteamACHV_14 is not in the log"), 1);
}

TEST_F(SteamAchievementsTest, TheLogIsNeverWrittenThroughALinkOutOfTheDataFolder) {
  Make();
  // mkstemp replaces the X's in the string itself, so afterwards it holds the name of a real,
  // empty file. The descriptor is closed at once because only the name is needed.
  std::string outside = std::filesystem::temp_directory_path() / "elsewhere-XXXXXX";
  close(mkstemp(outside.data()));
  Disk().Write(outside, "not the game's\n");
  const std::string missing = outside + ".missing", file = host.info.dataDirectory + "/achievement.txt";
  // Two kinds of link are tried: first to a file that exists, which must keep its text, then to
  // one that does not, which must not come into being through the write.
  MakeLink(file, outside);
  SteamAchievements::Unlock(ACHVType::Genius);
  // This takes away the link itself, not the file it points to: the outside text is still read
  // below.
  Disk().Remove(file);
  MakeLink(file, missing);
  SteamAchievements::Unlock(ACHVType::Rhinosaber);

  EXPECT_EQ(Disk().Read(outside), "not the game's\n");
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(IsLinkTo(file, missing));
  EXPECT_TRUE(SavedFlags().at(16) && SavedFlags().at(14));
  EXPECT_EQ(log.Count("SteamACHV_16 is not in the log: cannot write " + file + ": it is a link out of the data folder"),
            1);
  EXPECT_EQ(log.Count("SteamACHV_14 is not in the log: cannot write " + file + ": it is a link to " + missing), 1);
  Disk().Remove(outside);
}

TEST_F(SteamAchievementsTest, ThePanelPausesAndCoversOnlyHiddenOnesStillLocked) {
  SteamAchievements& achievements = Make();
  SteamAchievements::Unlock(ACHVType::Kept_You_Waiting);
  achievements.DoAchievements(true);
  EXPECT_TRUE(SteamAchievements::IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  // The rows are indexed by the type's number. In a row, secret is the cover of a hidden
  // achievement still locked and toggle the mark of an unlocked one.
  const auto row = [&](ACHVType type) -> AchievementsUGUI& { return *achievements.AchievementsUGUIs[ToInt(type)]; };
  EXPECT_FALSE(row(ACHVType::Kept_You_Waiting).secret->ActiveSelf());
  EXPECT_TRUE(row(ACHVType::Kept_You_Waiting).toggle->ActiveSelf());
  EXPECT_TRUE(row(ACHVType::Rhinosaber).secret->ActiveSelf());
  EXPECT_FALSE(row(ACHVType::Genius).secret->ActiveSelf()) << "not a hidden one";
  EXPECT_FALSE(row(ACHVType::Genius).toggle->ActiveSelf());
  achievements.DoAchievements(false);
  EXPECT_FALSE(SteamAchievements::IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SteamAchievementsTest, WithoutAManagerNothingCountsOrUnlocks) {
  // With no manager in the scene the static calls must return quietly: no line, no saved count, no
  // panel.
  SteamAchievements::CountSheep();
  SteamAchievements::Unlock(ACHVType::Genius);
  EXPECT_FALSE(SteamAchievements::IsOpen());
  EXPECT_TRUE(LogLines().empty());
  EXPECT_FALSE(SaveDataManager::Instance()->KeyExists(SaveKeyUtility::CountSheep));
}

}  // namespace
}  // namespace vandrel
