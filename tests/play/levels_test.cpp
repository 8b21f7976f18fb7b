/*
 * Plays the city scene while its thrill meter climbs, and checks what a new level brings: a
 * cut-scene with time stopped, then music and a wave of enemies. RaiseTo starts the cut-scene and
 * SkipToTheWave ends it, so a test calls them in that order to reach a live wave. The static
 * helpers look their manager up again at every call, so they still answer for the present scene
 * after a restart or a load. The last tests edit the enemy counts in the two editor panels, then
 * count what the next wave sends.
 */
#include "combat/enemies/enemy_controller.h"
#include "combat/enemy_editor_manager.h"
#include "drive/brawler.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_managers.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "framework/ui/ui_manager.h"
#include "packages/localization/localization.h"
#include "packages/timeline/timeline.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "support/text_fit.h"
#include "world/city_timeline_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/thrill_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

class LevelsTest : public testing::Test {
 protected:
  static DisasterLevel Level() { return ThrillManager::Instance()->CurrentDisasterLV; }
  static bool InCutScene() { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
  static int EnemyCount() { return EnemyManager::Instance()->EnemyCount; }
  static Refs<EnemyController> Wave() {
    return SpawnParentManager::Instance()->Enemies->GetAllInChildren<EnemyController>();
  }
  // Passes false as the fallback, so a key that was not saved yet reads as not reached.
  static bool IsSaved(const char* key) { return SaveDataManager::Instance()->Load(key, false); }
  static std::string Shown(const char* field) { return FindNamed(field)->Get<InputField>()->Value(); }

  /// Gives just the thrill that `level` takes, and waits for its cut-scene.
  void RaiseTo(DisasterLevel level) {
    ThrillManager& thrill = *ThrillManager::Instance();
    // The gain is the difference to the threshold, so the meter lands exactly on it whatever it
    // held before. Call it with a level above the present one, or the gain is zero or negative.
    thrill.AddThrill(thrill.NecessaryThrill[ToInt(level) - 1] - thrill.CurrentThrill);
    ASSERT_TRUE(game.WaitUntil(InCutScene, 1));
  }

  void SkipToTheWave() {
    game.Wait(0.3);
    game.Do("key Escape");
    // The level cut-scenes last more than four seconds when left alone, so an end within 0.3 s
    // shows that Escape cut them short.
    ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 0.3));
    game.Wait(1);
  }

  PlayThrough game{{.scene = "City Future"}};
};

TEST_F(LevelsTest, KickingAloneLeadsFromEToC) {
  game.Wait(0.5);
  Brawler brawler(game);
  ASSERT_TRUE(brawler.PlayUntil([] { return Level() == DisasterLevel::D; }, 60));
  // Enemies must be seen before the next step waits for none, as a count of zero also holds before
  // the wave has arrived.
  ASSERT_TRUE(brawler.PlayUntil([] { return EnemyCount() > 0; }, 12));
  ASSERT_TRUE(brawler.PlayUntil([] { return EnemyCount() == 0; }, 120)) << game.State().ToJson();
  // Wiping out a wave does not fill the meter to the next level, so this stretch needs more
  // fighting and has the longest limit.
  ASSERT_TRUE(brawler.PlayUntil([] { return Level() == DisasterLevel::C; }, 240)) << game.State().ToJson();
}

TEST_F(LevelsTest, EachLevelPausesForItsCutSceneAndSendsAWaveThatCanBeWipedOut) {
  struct Case {
    DisasterLevel level;
    const char* music;
    int hour, enemies;
  };
  game.Wait(0.5);
  // The test stands still among up to 25 enemies, and an idle player would die of them.
  VandrelManager::Instance()->IsNoDamage = true;
  // The levels must rise from row to row, as each round starts from the thrill and the level that
  // the last one left.
  for (const auto& [level, music, hour, enemies] : {Case{DisasterLevel::D, "LevelD", 12, 5},
                                                    {DisasterLevel::C, "LevelC", 14, 10},
                                                    {DisasterLevel::B, "LevelB", 17, 17},
                                                    {DisasterLevel::A, "LevelA", 21, 25}}) {
    SCOPED_TRACE(EnumName(level));
    RaiseTo(level);
    // Four seconds in, the cut-scene must still hold the game: time stopped, canvas off and no
    // enemy sent. It then has six more to end by itself.
    game.Wait(4);
    EXPECT_EQ(game.State()["cutScene"].Text(), EnumName(level));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(UIManager::Instance()->Canvas->Enabled());
    EXPECT_EQ(EnemyCount(), 0);

    ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 6));
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(UIManager::Instance()->Canvas->Enabled());
    EXPECT_EQ(game.State()["music"].Text(), music);
    EXPECT_EQ(TimeManager::Hour(), hour);
    EXPECT_EQ(EnemyCount(), enemies);
    // The flags stay once saved: the one for B is false at D and C and true at B and A, while the
    // one for A turns true in the last round.
    EXPECT_EQ(IsSaved(SaveKeyUtility::ReachedLV_B), level >= DisasterLevel::B);
    EXPECT_EQ(IsSaved(SaveKeyUtility::ReachedLV_A), level == DisasterLevel::A);

    for (const Ref<EnemyController>& enemy : Wave()) {
      if (enemy->HP == 0) continue;
      // The frame lets the previous hit take effect. The ribbon is looked for before the next hit,
      // so it must be missing as long as an enemy is alive.
      game.RunFrame();
      EXPECT_FALSE(FindNamed("Ribbon"));
      enemy->GetDamage(1e6f);
    }
    game.Wait(0.5);
    EXPECT_EQ(Level(), level) << "one wave is not worth a level";
    EXPECT_TRUE(FindNamed("Extinct Time"));
    EXPECT_EQ(game.State()["music"].Text(), level == DisasterLevel::A ? music : "Town");
    game.Wait(4);
  }
  // Up to 57 enemies have fallen by now, 5 + 10 + 17 + 25, and the bodies left lying must still
  // keep to the limit.
  EXPECT_LE(SpawnParentManager::Instance()->DiedBodies->ChildCount(), EnemyManager::kMostBodies);
}

TEST_F(LevelsTest, OneGainSkipsLevelsAndTheWaveHuntsDownAnIdlePlayer) {
  game.Wait(0.5);
  game.Do("warp -4 0.2 -60");  // Behind a row of shops.
  RaiseTo(DisasterLevel::B);
  SkipToTheWave();
  // The gain passes the thresholds of D and C as well, yet one cut-scene plays and the wave is B's
  // 17, not 5 + 10 + 17 = 32.
  EXPECT_EQ(game.Count("Play ; "), 1);
  EXPECT_EQ(EnemyCount(), 17);

  ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Dead); }, 120));
  // Once the player is dead, further thrill must not raise the level.
  ThrillManager::Instance()->AddThrill(1000);
  EXPECT_EQ(Level(), DisasterLevel::B);
}

TEST(LevelsFromTheStart, ThrillGivenBeforeTheMeterStartsCountsOnceItDoes) {
  struct Case {
    float gain;
    const char* level;
    bool cutScene;
  };
  for (const auto& [gain, level, cutScene] : {Case{5, "E", false}, {60, "C", true}}) {
    SCOPED_TRACE(gain);
    PlayThrough game({.scene = "City Future"});
    // Sent straight after the game is built, with no wait, so that the gain comes before the meter
    // starts. This is why each case has a game of its own. A gain of 5 stays at E, and 60 goes
    // past D to C with its cut-scene.
    game.Do(fmt::format("thrill {}", gain));
    game.Wait(0.5);
    const Data state = game.State();
    EXPECT_EQ(state["thrill"].Number(), gain);
    EXPECT_EQ(state["level"].Text(), level);
    EXPECT_EQ(state["cutScene"].IsNull(), !cutScene);
  }
}

TEST_F(LevelsTest, TheOpeningPlaysOnceAfterTheAvatarEditor) {
  game.Do("save CharaEditAfter true");
  game.Wait(3);
  EXPECT_EQ(game.State()["cutScene"].Text(), "E");
  SkipToTheWave();
  EXPECT_EQ(game.State()["music"].Text(), "Town");

  game.Restart();
  // Waits the whole second for a cut-scene that must not come, so a pass always takes that long.
  EXPECT_FALSE(game.WaitUntil(InCutScene, 1));
}

TEST_F(LevelsTest, AnEditedCountIsLimitedAndSendsItsWaveAfterARestart) {
  game.Wait(0.5);
  EnemyEditorManager::Instance()->PanelOpen();
  game.Wait(0.3);
  EXPECT_EQ(Time::Scale(), 0);
  game.Do("click \"Edit Counts\"");
  game.Wait(0.2);
  // Returns what the field shows after Return, which is the corrected count and not the typed
  // text.
  const auto enter = [&](const char* field, const char* text) {
    game.Do(fmt::format("click \"{}\"", field));
    game.Do(fmt::format("type {}", text));
    game.Do("key Return");
    return Shown(field);
  };
  EXPECT_EQ(enter("Sheep at D", "150"), "99");
  EXPECT_EQ(enter("Sheep at D", "-3"), "0");
  // Text that is not wholly a number counts as zero; the leading 7 is not kept.
  EXPECT_EQ(enter("Sheep at D", "7x"), "0");
  EXPECT_EQ(enter("Eel at D", "12"), "10");
  EXPECT_EQ(enter("Sheep at D", "2"), "2");
  // Done while the panel is open, so its texts are measured in each language after a frame to lay
  // them out.
  for (const LanguageInfo& language : Localization::Source().Languages()) {
    Localization::SetCurrentLanguage(language.name);
    game.RunFrame();
    ExpectTextsFit();
  }

  game.Restart();
  game.Wait(0.5);
  RaiseTo(DisasterLevel::D);
  SkipToTheWave();
  // The two sheep and ten eels entered last, read back from the save after the restart.
  EXPECT_EQ(EnemyCount(), 12);

  EnemyEditorManager& editor = *EnemyEditorManager::Instance();
  // Writes past the input field and its limit, so the panel itself has to cut 100000 down to 20
  // when it reloads. The save must come before ReloadData.
  SaveDataManager::Instance()->Save(SaveKeyUtility::EnemyCountDictionary,
                                    EnemyEditorPanel::Counts{{{DisasterLevel::C, EnemyType::Rabbit}, 100000}});
  editor.PanelOpen();
  editor.ReloadData();
  EXPECT_EQ(Shown("Rabbit at C"), "20");
  game.Wait(0.3);
  game.Do("click \"Reset Counts\"");
  EXPECT_EQ(Shown("Rabbit at C"), "2");
  game.Do("click \"Close Editor\"");
  EXPECT_FALSE(EnemyEditorManager::IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelsTest, InTheFutureTheRosterPlateOpensASecondPanelWhoseCountsTheWavesSend) {
  game.Do(fmt::format("save {} true", SaveKeyUtility::TimeTraveled));
  game.Do("load Title");  // From there, the city is built in the era last travelled to.
  game.Do("load \"City Future\"");
  game.Wait(0.5);
  ASSERT_EQ(EraManager::CurrentEra(), EraType::Future);
  EXPECT_FALSE(FindNamed("Roster Plate")) << "it comes with level B, as the booth does";
  // The plate appears in the running scene soon after the flag is saved, without a reload.
  game.Do(fmt::format("save {} true", SaveKeyUtility::ReachedLV_B_Future));
  game.Wait(0.1);
  ASSERT_TRUE(FindNamed("Roster Plate"));

  game.Do("warp \"Roster Plate\"");
  // Standing on the plate is enough to open the panel; no key is pressed.
  ASSERT_TRUE(game.WaitUntil(EnemyEditorManagerFuture::IsOpen, 2));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(EnemyEditorManager::IsOpen());
  game.Do("click \"Edit Counts\"");
  game.Do("click \"Sheep at D\"");
  game.Do("type 1");
  game.Do("key Return");
  EXPECT_EQ(Shown("Sheep at D"), "1");
  game.Do("click \"Back To Menu\"");
  EXPECT_TRUE(EnemyEditorManagerFuture::Instance()->EnemyEditorMenuGroup->IsOpen());
  game.Do("click \"Close Editor\"");
  EXPECT_FALSE(EnemyEditorManagerFuture::IsOpen());
  EXPECT_EQ(Time::Scale(), 1);

  game.Do("warp 0 0 -12");
  RaiseTo(DisasterLevel::D);
  SkipToTheWave();
  EXPECT_EQ(EnemyCount(), 1) << "of the five sheep that the future sends at D";
}

}  // namespace
}  // namespace vandrel
