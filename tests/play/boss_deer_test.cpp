/*
 * Plays the two-deer boss fight through the driver, with key, gamepad and click commands, and
 * reads the fight's and the player's singletons to see what came of it. Each test owns a fresh
 * playthrough. One kicks its way through both cut-scenes to the win, one lets the deer win and
 * retries, and the others call damage or the loss directly, where playing would take too long to
 * reach an edge case. The saved lose count links attempts: it has to be written before the fight
 * scene loads, and a loss or a win rewrites it.
 */
#include "combat/bosses/boss_deer.h"
#include "combat/bosses/boss_deer_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "packages/bars/value_bar.h"
#include "packages/graph/behaviour_graph.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"

namespace vandrel {
namespace {

constexpr char kScene[] = "City Future BossDeer";

// Looked up anew on each call, since Retry loads the fight again. It dereferences unchecked, so a
// test that reloads first waits until there is an instance.
BossDeerManager& Fight() { return *BossDeerManager::Instance(); }
bool InCutScene() { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
// The fallback of -100 matches no count expected below, so a missing save fails the comparison.
int SavedLoseCount() { return SaveDataManager::Instance()->Load(SaveKeyUtility::FutureDeerLoseCount, -100); }
VStatus& Player() { return *VandrelManager::Instance()->VStatusScript; }

/// Starts the fight with a lose count already saved, as a player who has lost before would.
std::unique_ptr<PlayThrough> StartWithLoseCount(int count) {
  // Begins at the title, so that the count is in the save before the fight scene is loaded.
  auto game = std::make_unique<PlayThrough>(DriverOptions{.scene = "Title"});
  game->Do(fmt::format("save {} {}", SaveKeyUtility::FutureDeerLoseCount, count));
  game->Do(fmt::format("load \"{}\"", kScene));
  game->Wait(1);
  return game;
}

// A failed ASSERT leaves only this helper; the calling test goes on with its next line.
void SkipCutScene(Driver& game) {
  ASSERT_TRUE(game.WaitUntil(InCutScene, 2));
  game.Wait(0.5);
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 1));
}

/// Runs at the nearest deer that still stands and kicks it, with the gamepad, until `done`.
bool KickDeerUntil(Driver& game, const std::function<bool()>& done, double seconds) {
  // `done` and the deadline are looked at once a turn, so a turn under way is finished first, with
  // its two waits of 0.1 s.
  for (const double end = Time::Real() + seconds; Time::Real() < end && !done();) {
    Ref<EnemyController> nearest;
    for (const Ref<EnemyController>& deer : FindAll<EnemyController>()) {
      const float distance = Distance(deer->object.Position(), VandrelManager::VPosition());
      if (deer->HP > 0 && (!nearest || distance < Distance(nearest->object.Position(), VandrelManager::VPosition())))
        nearest = deer;
    }
    // With no deer standing there is nothing to run at; the result still comes from `done` below.
    if (!nearest) break;
    const Vec3 way = Flat(nearest->object.Position() - VandrelManager::VPosition());
    // The stick is read relative to the camera, so the world direction is turned back by the
    // camera's yaw. With the camera looking straight along `way`, this gives 0 1, full forward.
    const Vec3 stick = AngleAxis(-Yaw(Camera::Main()->object.Forward()), kUp) * Normalized(way);
    game.Do(fmt::format("pad LeftStick {} {}", stick.x, stick.z));
    const bool inReach = Length(way) < 2.2f;
    // A ragdoll cannot be steered into a kick, so Action1 is pressed instead until that state is
    // over.
    const char* button = VandrelManager::StateEquals(VSTATE::Ragdoll) ? "Action1" : "RightTrigger";
    // The trigger is pulled only within 2.2 m, while Action1 is pressed at any distance: 3 m off,
    // the trigger gets 0 and Action1 gets 1.
    game.Do(fmt::format("pad {} {}", button, inReach || button[0] == 'A' ? 1 : 0));
    game.Wait(0.1);
    // Let go again, so that the next turn counts as a new press.
    game.Do(fmt::format("pad {} 0", button));
    game.Wait(0.1);
  }
  game.Do("pad LeftStick 0 0");
  // Asked once more, so that a goal reached during the last turn counts even when time has run
  // out.
  return done();
}

TEST(BossDeer, KickingWinsTheFightThroughTheStandAndEndCutScenes) {
  PlayThrough game({.scene = kScene});
  game.Wait(0.5);
  EXPECT_EQ(game.State()["cutScene"].Text(), "E");
  SkipCutScene(game);
  EXPECT_EQ(game.State()["music"].Text(), "BossDeer");
  EXPECT_EQ(Player().MaxHP, 90) << "three hearts";
  // Keeps the player alive through as much as 240 s and then 400 s of kicking.
  VandrelManager::Instance()->IsNoDamage = true;
  const Ref<EnemyController> first = Fight().deer1, second = Fight().deer2;
  EXPECT_FALSE(second->object.IsActive());

  ASSERT_TRUE(KickDeerUntil(
      game, [] { return Fight().IsPlayed_Stand; }, 240))
      << game.State().ToJson();
  // However hard the last kick was, the first deer is left with exactly 50 for the second half.
  EXPECT_EQ(first->HP, 50);
  EXPECT_EQ(Fight().deer1HP->Value(), 50);
  EXPECT_EQ(game.State()["cutScene"].Text(), "BossDeerStand");
  SkipCutScene(game);
  EXPECT_TRUE(second->object.IsActive()) << "the second deer joins in, also when the cut-scene is skipped";
  EXPECT_TRUE(Fight().deer2HPObject->IsActive());
  game.Wait(0.5);
  EXPECT_EQ(game.State()["music"].Text(), "BossDeer2");

  ASSERT_TRUE(KickDeerUntil(
      game, [] { return Fight().IsPlayed_End; }, 400))
      << game.State().ToJson();
  // The killing blow may take HP below zero, so this is no test for equality.
  EXPECT_LE(first->HP, 0);
  EXPECT_LE(second->HP, 0);
  EXPECT_EQ(second->graph->CurrentState(), "Die");
  EXPECT_EQ(game.State()["cutScene"].Text(), "BossDeerEnd");
  EXPECT_EQ(SavedLoseCount(), 1) << "a win starts the count again";
}

TEST(BossDeer, EachLossFromTheThirdOnGivesTheNextAttemptAHeartMore) {
  const auto game = StartWithLoseCount(3);
  // Watched to its end, the opening leaves the fight as a skip does.
  ASSERT_TRUE(game->WaitUntil(InCutScene, 2));
  ASSERT_TRUE(game->WaitUntil([] { return !InCutScene(); }, 15));
  game->Wait(0.5);
  EXPECT_EQ(game->State()["music"].Text(), "BossDeer");
  EXPECT_EQ(Player().MaxHP, 90) << "three losses change nothing yet";
  // The deer are left to win.
  ASSERT_TRUE(game->WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Dead); }, 120));
  // The loss itself adds one to the saved 3, and the retry below starts from that 4.
  EXPECT_EQ(SavedLoseCount(), 4);
  game->Wait(2);
  game->Do("click Retry");
  // Both have to be there before Player() and Fight() are used again.
  ASSERT_TRUE(game->WaitUntil([] { return BossDeerManager::Instance() && Find<VStatus>(); }, 20));
  game->Wait(1);
  EXPECT_EQ(Player().MaxHP, 120) << "four hearts of 30";
  EXPECT_EQ(Player().DeerHP, 120);
  EXPECT_EQ(Fight().repeated->repeatCount, 4);
}

TEST(BossDeer, ABlowPastHalfStandsTheSecondDeerUpWithoutEndingTheFightAndNoneAfterALoss) {
  PlayThrough game({.scene = kScene});
  SkipCutScene(game);
  const Ref<EnemyController> first = Fight().deer1, second = Fight().deer2;
  // Far more than the deer has, in one blow: the HP must stop at 50 and not run through to a win.
  first->GetDamage(5000);
  EXPECT_EQ(first->HP, 50) << "the first deer gets up to half";
  EXPECT_TRUE(Fight().IsPlayed_Stand);
  EXPECT_FALSE(Fight().IsPlayed_End);
  EXPECT_EQ(game.State()["cutScene"].Text(), "BossDeerStand");
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 15));
  game.Wait(0.5);
  EXPECT_TRUE(second->object.IsActive()) << "watched to its end, the stand leaves both deer fighting";
  EXPECT_EQ(game.State()["music"].Text(), "BossDeer2");

  // Declares the loss directly, so that the blows after it land on a fight that is already over.
  Fight().Dead();
  first->GetDamage(5000);
  second->GetDamage(5000);
  EXPECT_EQ(Fight().deer1HP->Value(), 0) << "the bars still follow";
  EXPECT_EQ(Fight().deer2HP->Value(), 0);
  EXPECT_FALSE(Fight().IsPlayed_End) << "but a lost fight cannot be won";
  EXPECT_FALSE(InCutScene());
}

TEST(BossDeer, ALoseCountOutOfRangeIsHeldToOneAndTwentyFive) {
  struct Case {
    int saved, hearts, savedAfterLoss;
  };
  // The count is held in range when read, and a loss saves one more than the held value. So -7
  // becomes 1, gives the least of 3 hearts and saves 2; 90 becomes 25, gives 25 hearts, or 750 HP,
  // and saves 26. That 26 is itself held to 25 next time, as the third case shows.
  for (const auto& [saved, hearts, savedAfterLoss] : {Case{0, 3, 2}, {-7, 3, 2}, {26, 25, 26}, {90, 25, 26}}) {
    SCOPED_TRACE(saved);
    const auto game = StartWithLoseCount(saved);
    EXPECT_EQ(Player().MaxHP, 30 * hearts);
    Fight().Dead();
    EXPECT_EQ(SavedLoseCount(), savedAfterLoss);
  }
}

}  // namespace
}  // namespace vandrel
