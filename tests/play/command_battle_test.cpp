/*
 * Plays the command battle between the deer and its rival, from the opening cut-scenes to the
 * endings, with keys and clicks, and checks single rules by calling the fighters and the manager
 * directly. Everything is read through the manager's instance, which holds both fighters, the
 * panels and the timeline now playing. Tests of the fight call `SkipIntro` first. From there a
 * fight is either fought, with `Answer` polled by `WaitUntil`, or ended at once by
 * `DebugCommandSucceed`.
 */
#include "combat/command_battle/big_boss_fighter.h"
#include "combat/command_battle/big_boss_fighter_manager.h"
#include "engine/animation/animator.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "packages/localization/localization.h"
#include "packages/timeline/timeline.h"
#include "play/play_through.h"
#include "support/text_fit.h"
#include "world/ending/credit_scroller2.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

class CommandBattleTest : public testing::Test {
 protected:
  // Fetched at every call, because a retry loads the scene again and a kept reference would point
  // to the old manager. There must be an instance when this is called.
  static BigBossFighterManager& Battle() { return *BigBossFighterManager::Instance(); }
  static BigBossFighter& Deer() { return *Battle().Bosses[0]; }
  static BigBossFighter& Rival() { return *Battle().Bosses[1]; }
  // A cut-scene, or time that is paused or slowed, does not count as fighting.
  static bool Fighting() { return !Battle().IsTimelinePlaying() && Time::Scale() == 1; }
  static bool Playing(const Ref<Timeline>& director) { return Battle().currentTimeline == director; }

  /// Skips the two opening cut-scenes with "Menu", as a player would.
  void SkipIntro() {
    // The order matters: the second scene becomes current only after the first. A failed ASSERT
    // returns from this helper alone, not from the test that called it.
    for (const Ref<Timeline>& intro : {Battle().intro1, Battle().intro2}) {
      ASSERT_TRUE(game.WaitUntil([&] { return Playing(intro); }, 2));
      game.Wait(0.5);
      game.Do("key Escape");
    }
    ASSERT_TRUE(game.WaitUntil(Fighting, 2));
  }

  /// What the rival is doing, and for how long it has been at it.
  static std::pair<std::string, float> RivalMove() {
    const AnimatorStateInfo state = Rival().animator->CurrentState(0);
    // The normalized time is a fraction of the clip, so its product with the length is seconds:
    // 0.25 of a clip of 1.6 seconds is 0.4.
    return {std::string(state.name), state.normalizedTime * state.length};
  }

  /// Answers each of the rival's moves with the one that beats it, and strikes while it cannot answer. The keys are
  /// those for a weak attack, a strong one and a defence.
  void Answer(std::array<const char*, 3> keys, bool rightly) {
    // A command during the deer's own cool-down would be refused, so none is sent. That makes it
    // fine to call this at every poll.
    if (Deer().coolTimeLeft > 0) return;
    const auto [move, seconds] = RivalMove();
    const char* key = nullptr;
    // Defence beats a weak attack, a weak attack beats a strong one, and a strong attack beats
    // defence. With the keys Left, Right and Up, a weak attack seen after 0.2 seconds is answered
    // by Up, or wrongly by Right. Once the move has run past its limit, no key is sent for it.
    if (move == "AttackWeek" && seconds < 0.4f) key = rightly ? keys[2] : keys[1];
    if (move == "AttackStrong" && seconds < 0.45f) key = rightly ? keys[0] : keys[2];
    if (move == "Defend" && seconds < 0.5f) key = rightly ? keys[1] : keys[0];
    // The rival waits for the first blow, and cannot answer one during its cool-down.
    if (!key && rightly && move == "Guard" && (Rival().coolTimeLeft > 1 || !Battle().isPlayerAttacked)) key = keys[0];
    if (key) game.Do(fmt::format("key {}", key));
  }

  PlayThrough game{{.scene = "City Future BossDeer 2"}};
};

TEST_F(CommandBattleTest, TheDeerWinsByAnsweringItsRivalAndSparingItLeadsToSpace) {
  SkipIntro();
  EXPECT_EQ(Deer().HP, 100);
  EXPECT_EQ(Rival().HP, 100);
  // The condition acts as well as tests: each poll may press a key. It is false if nobody has
  // fallen within 300 seconds.
  const bool won = game.WaitUntil(
      [&] {
        Answer({"Left", "Right", "Up"}, true);
        return Rival().HP <= 0 || Deer().HP <= 0;
      },
      300);
  ASSERT_TRUE(won) << Deer().HP << " " << Rival().HP;
  EXPECT_LE(Rival().HP, 0);
  EXPECT_GT(Deer().HP, 0);
  // The default is false, so this holds only if the first blow was really saved.
  EXPECT_TRUE(SaveDataManager::Instance()->Load(SaveKeyUtility::BigBoss_IsPlayerAttacked, false));

  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().end); }, 2));
  EXPECT_FALSE(Rival().object.ActiveSelf()) << "the cut-scene's cast stands in for the fighters";
  game.Wait(1);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return Battle().choiceButton->IsOpen(); }, 1));
  game.Do("click Spare");
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().dontShot); }, 2));
  game.Wait(1);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Space"; }, 10));
}

TEST_F(CommandBattleTest, EveryPanelHoldsItsTextInEveryLanguage) {
  SkipIntro();
  // Both panels are opened by hand, so that one pass per language covers the texts of each.
  Battle().DiedPanel->SetActive(true);
  Battle().choiceButton->Open();
  for (const LanguageInfo& language : Localization::Source().Languages()) {
    SCOPED_TRACE(language.name);
    Localization::SetCurrentLanguage(language.name);
    game.Wait(0.1);
    ExpectTextsFit();
  }
}

TEST_F(CommandBattleTest, WatchingTheOpeningStartsTheFightAsSkippingItDoes) {
  ASSERT_TRUE(game.WaitUntil(Fighting, 30));
  EXPECT_TRUE(Battle().UI->ActiveSelf());
  EXPECT_TRUE(Deer().object.ActiveSelf() && Rival().object.ActiveSelf());
  EXPECT_FALSE(Battle().intro1->object.ActiveSelf() || Battle().intro2->object.ActiveSelf());
}

TEST_F(CommandBattleTest, WatchingTheEndOpensTheSameChoice) {
  SkipIntro();
  // Stands in for winning the fight, so that the test begins at the closing cut-scene.
  Battle().DebugCommandSucceed();
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().end); }, 2));
  ASSERT_TRUE(game.WaitUntil([] { return Battle().choiceButton->IsOpen(); }, 12));
  // The choice opens over the closing scene, which is still the current timeline.
  EXPECT_TRUE(Playing(Battle().end));
}

TEST_F(CommandBattleTest, ShootingRollsTheCreditsOverItsOwnEndingAndTheyLeadToTheTitle) {
  SkipIntro();
  Battle().DebugCommandSucceed();
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().end); }, 2));
  game.Do("key Escape");
  game.Do("click Shoot");
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().shot); }, 2));
  game.Wait(2);
  game.Do("key Escape");
  game.Wait(0.5);
  EXPECT_LT(Battle().shot->Time(), 5) << "it cannot be skipped before its credits have been seen";

  const Ref<CreditScroller2> roll = Find<CreditScroller2>();
  // The scene plays at its own pace here because the skip was refused, hence the long limit.
  ASSERT_TRUE(game.WaitUntil([&] { return roll->isStarted; }, 75));
  EXPECT_GE(Battle().shot->Time(), BigBossFighterManager::kShotCreditsTime);
  ASSERT_TRUE(game.WaitUntil([&] { return roll->ButtonParent->ActiveSelf(); }, 8));
  game.Wait(0.5);
  game.Do("click \"To Title\"");
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Title"; }, 10));
}

TEST_F(CommandBattleTest, ARivalThatAttacksOnItsOwnBeatsADeerThatAnswersWronglyAndMenuRetries) {
  // As after an earlier battle: the rival no longer waits for the first blow.
  game.Do("save BigBoss_IsPlayerAttacked true");
  game.Do("load \"City Future BossDeer 2\"");
  game.Wait(0.5);
  SkipIntro();
  ASSERT_TRUE(Battle().isPlayerAttacked);
  const bool over = game.WaitUntil(
      [&] {
        // The letter keys give the same three commands as the arrows, and `false` picks the losing
        // answer each time.
        Answer({"A", "D", "W"}, false);
        return Battle().isPlayerLost || Rival().HP <= 0;
      },
      400);
  ASSERT_TRUE(over);
  ASSERT_TRUE(Battle().isPlayerLost);
  EXPECT_TRUE(Battle().DiedPanel->ActiveSelf());
  const int rivalHP = Rival().HP;
  game.Do("key Left");
  game.Wait(1);
  EXPECT_EQ(Rival().HP, rivalHP) << "after a loss only Menu does anything";

  game.Do("key Escape");
  // The instance is tested before `Playing` uses it, since there may be none while the scene loads
  // again.
  ASSERT_TRUE(game.WaitUntil([] { return BigBossFighterManager::Instance() && Playing(Battle().intro1); }, 10));
  SkipIntro();
  EXPECT_EQ(Deer().HP, 100);
  EXPECT_FALSE(Battle().isPlayerLost);
}

}  // namespace
}  // namespace vandrel

namespace vandrel {
namespace {

TEST_F(CommandBattleTest, ACommandDuringTheCoolDownIsRefusedAndGetsNoAnswer) {
  SkipIntro();
  game.Wait(5);
  game.Do("key Left");
  const float rivalCoolDown = Rival().coolTimeLeft;
  game.Wait(0.2);
  // Sent 0.2 seconds after the first command, while the deer is still cooling down.
  game.Do("key Up");
  game.Wait(1.5);
  EXPECT_GT(Deer().coolTimeLeft, 3) << "the defence was refused, so the cool-down was not restarted";
  game.Wait(4);
  EXPECT_LT(Rival().coolTimeLeft, rivalCoolDown) << "it answered the first command only";
}

TEST_F(CommandBattleTest, AShieldTurnsAWeakAttackBackAndBreaksUnderAStrongOne) {
  SkipIntro();
  struct Case {
    bool isStrong;
    int deerHP, rivalHP;
    bool shieldStays;
  };
  // A weak blow on the shield costs the attacking deer 10 and leaves the shield up; a strong one
  // costs the rival 10 and breaks it.
  for (const Case& c : {Case{false, 90, 100, true}, Case{true, 100, 90, false}}) {
    // Puts both back to full health, so that the loss from the first case does not show in the
    // second.
    Battle().SetHP(100);
    Rival().ShiedOn();
    Battle().AttackCheck(true, c.isStrong);
    EXPECT_EQ(Deer().HP, c.deerHP);
    EXPECT_EQ(Rival().HP, c.rivalHP);
    EXPECT_EQ(Rival().shield->ActiveSelf(), c.shieldStays);
    Rival().EffectsOff();
    game.Wait(1);
  }
}

TEST_F(CommandBattleTest, TheRivalNeverRepeatsItselfThriceAndStopsDefendingBelowHalfItsHealth) {
  SkipIntro();
  std::map<BossCommandType, int> drawn;
  for (int i = 0; i < 300; ++i) {
    // The second half runs at exactly 50, so half health already counts as too low to defend.
    Rival().HP = i < 150 ? 100 : 50;
    // Read before the draw, so that they are the two commands preceding it. If those are equal,
    // the new one must differ; a pair in a row is allowed.
    const int before1 = Battle().lastEnemyCommand1, before2 = Battle().lastEnemyCommand2;
    const BossCommandType command = Battle().EnemyActionRandomCommand();
    if (i >= 150) {
      EXPECT_NE(command, BossCommandType::Defend);
    }
    if (before1 == before2) {
      EXPECT_NE(ToInt(command), before1);
    }
    ++drawn[command];
  }
  // All three commands must turn up, or the rules above could hold merely because one is never
  // drawn.
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(CommandBattleTest, TheShotCutSceneSkipsOnlyToItsCreditsAndOnlyOnceTheyHaveBeenSeen) {
  SkipIntro();
  Battle().DebugCommandSucceed();
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().end); }, 2));
  Battle().Choice_Shot();
  ASSERT_TRUE(game.WaitUntil([] { return Playing(Battle().shot); }, 2));
  game.Wait(1);
  // This flag stands for the credits having been seen, which is what allows the skip.
  SteamAchievements::Instance()->AchievementFlag[ToInt(ACHVType::_13th_Deer)] = true;
  Battle().SkipTimeline();
  EXPECT_EQ(Battle().shot->Time(), BigBossFighterManager::kShotCreditsTime);
  // From 70 a further skip must leave the time alone.
  Battle().shot->SetTime(70);
  Battle().SkipTimeline();
  EXPECT_EQ(Battle().shot->Time(), 70);
}

}  // namespace
}  // namespace vandrel

namespace vandrel {
namespace {

TEST_F(CommandBattleTest, BelowTwentyHPTheRivalAnswersEveryCommandRightlyAndInTime) {
  SkipIntro();
  for (const char* key : {"Left", "Right", "Up"}) {
    SCOPED_TRACE(key);
    // Health is set again for each key, so every round is judged alone: the rival's right answer
    // takes the deer from 20 to 10 and leaves the rival at 20.
    Battle().SetHP(20);
    // Both must be free to act, or the command would be refused or the answer held up by a
    // cool-down.
    game.WaitUntil([] { return Deer().coolTimeLeft <= 0 && Rival().coolTimeLeft <= 0; }, 6);
    game.Wait(0.5);
    Battle().remainTime = 30;  // Its own attacks would get in the way.
    game.Do(fmt::format("key {}", key));
    game.Wait(3);
    EXPECT_EQ(Deer().HP, 10);
    EXPECT_EQ(Rival().HP, 20);
  }
}

}  // namespace
}  // namespace vandrel
