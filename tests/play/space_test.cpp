/*
 * Plays the battle in "Space" through its landing, waves, ending and defeats, with a Brawler
 * fighting where a test needs a fighter. The saved lose count ties the tests together: it is read
 * when the scene loads, sets the number of hearts and the wave to begin with, goes up by one with
 * a loss and returns to 1 with a win. Tests that begin late in the battle therefore write the
 * count first and load the scene after it. The last tests look at the charged beam and run through
 * a table of counts.
 */
#include "combat/projectiles/projectile_manager.h"
#include "drive/brawler.h"
#include "engine/core/find.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save/save_data_manager.h"
#include "packages/bars/value_bar.h"
#include "packages/timeline/timeline.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

SpaceManager& Battle() { return *SpaceManager::Instance(); }
// The fallback of -99 is no possible count, so a key that was never saved cannot pass for one.
int SavedLoseCount() { return SaveDataManager::Instance()->Load(SaveKeyUtility::SpaceLoseCount, -99); }
bool InCutScene() { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
// A heart is 30 points of health, so a MaxHP of 60 makes 2.
int Hearts() { return VandrelManager::Instance()->VStatusScript->MaxHP / 30; }

TEST(Space, TheFirstAttemptHasOneHeartAndAllThreeWavesAndTheWinnerGoesOnToTheHospital) {
  PlayThrough game{{.scene = "Space"}};
  game.Wait(0.5);
  EXPECT_TRUE(InCutScene()) << "the landing comes first";
  EXPECT_EQ(Battle().hCount, 1);
  EXPECT_EQ(Hearts(), 1);
  EXPECT_TRUE(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return Battle().battleTimeline->IsPlaying(); }, 2));
  // Skipping the landing must start the battle at its beginning and not some way in.
  EXPECT_LT(Battle().battleTimeline->Time(), 1);
  EXPECT_TRUE(Battle().wave1->ActiveSelf());

  // Fighting on, unharmed, until the waves are over.
  VandrelManager::Instance()->IsNoDamage = true;
  Brawler brawler(game);
  int barHalfway = -1;
  ASSERT_TRUE(brawler.PlayUntil(
      [&] {
        // Read once, at the first poll past 83 on the timeline; -1 marks that it has not been read
        // yet. The bar must then stand at about 500.
        if (barHalfway < 0 && Battle().battleTimeline->Time() > 83) barHalfway = Battle().bar->Value();
        // The landing is over by now, so the next cut scene to be set is the ending.
        return CityTimelineManager::Instance()->currentTimeline != nullptr;
      },
      200));
  EXPECT_NEAR(barHalfway, 500, 10) << "the bar drains with the battle";
  EXPECT_EQ(SavedLoseCount(), 1);
  EXPECT_TRUE(Battle().CantSkip) << "the ending has not been seen yet";
  game.Do("key Escape");
  game.Wait(1);
  EXPECT_TRUE(InCutScene()) << "so it cannot be skipped";
  // Escape did nothing, so the ending has to play through to its own end, which takes far longer
  // than a skipped one.
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Hospital"; }, 30));
}

TEST(Space, AfterNineLossesAKickerWithTenHeartsSurvivesTheLastWaveUnaided) {
  PlayThrough game;
  // The count starts at 1 and not at 0, so nine losses make 10.
  game.Do("save SpaceLoseCount 10");
  game.Do("load Space");
  game.Wait(0.5);
  Brawler brawler(game);
  // With this count there is no landing, so the first cut scene to come is the one after the
  // victory. The deer can be hurt here, unlike in the first test.
  ASSERT_TRUE(brawler.PlayUntil([] { return InCutScene(); }, 70));
  EXPECT_FALSE(VandrelManager::StateEquals(VSTATE::Dead));
  EXPECT_EQ(SavedLoseCount(), 1) << "a win starts the count again";
}

TEST(Space, WatchingTheLandingStartsTheBattleAsSkippingItDoes) {
  PlayThrough game{{.scene = "Space"}};
  game.Wait(0.5);
  ASSERT_TRUE(InCutScene());
  // Nobody presses Escape. The landing ends by itself, and what follows must match the skipped
  // case.
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 20));
  game.Wait(0.2);
  EXPECT_TRUE(Battle().battleTimeline->IsPlaying());
  EXPECT_LT(Battle().battleTimeline->Time(), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Space, ALossAddsAHeartAndTheRetryHasIt) {
  PlayThrough game{{.scene = "Space"}};
  game.Wait(0.5);
  game.Do("key Escape");
  // Standing still, the deer is soon overrun.
  ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Dead); }, 90));
  EXPECT_FALSE(Battle().battleTimeline->IsPlaying());
  // The first attempt counted as 1, and the loss makes it 2.
  EXPECT_EQ(SavedLoseCount(), 2);
  game.Wait(2);
  game.Do("click Retry");
  // Both objects belong to the scene and may be missing while it loads again, so the test waits
  // for them before it uses either.
  ASSERT_TRUE(game.WaitUntil([] { return SpaceManager::Instance() && VandrelManager::Instance(); }, 10));
  game.Wait(0.5);
  EXPECT_EQ(Battle().hCount, 2);
  EXPECT_EQ(Hearts(), 2);
  EXPECT_TRUE(InCutScene()) << "one loss skips nothing";
}

TEST(Space, OverTheEdgeOfTheMoonTheDeerFallsToItsDeathAndMayTryAgain) {
  PlayThrough game{{.scene = "Space"}};
  // Past the posts, off the round edge, and where the corner of a square floor would have been.
  const Vec3 pastTheEdge[] = {{0, 1, 41}, {30, 1, 30}, {0, 1, 60}};
  // The three falls happen in one game, so their losses add up. The third attempt starts with a
  // count of 3, the last at which the landing is still shown, and so each Escape has a landing to
  // skip.
  for (size_t i = 0; i < std::size(pastTheEdge); ++i) {
    SCOPED_TRACE(i);
    game.Wait(0.5);
    game.Do("key Escape");
    game.Wait(1);
    const Vec3 at = pastTheEdge[i];
    game.Do(fmt::format("warp {} {} {}", at.x, at.y, at.z));
    ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Dead); }, 6)) << "it falls for good";
    EXPECT_LT(VandrelManager::VPosition().y, -30) << "below the moon";
    ASSERT_TRUE(game.WaitUntil([] { return FindNamed("Retry") && FindNamed("Retry")->IsActive(); }, 10));
    game.Wait(1);  // The panel takes a moment to come in.
    // A Ref turns empty when its object is destroyed. Waiting for that below makes sure that the
    // managers found are those of the new scene and not the ones about to go.
    const Ref<Scene> fallen = Scenes::Active();
    game.Do("click Retry");
    ASSERT_TRUE(game.WaitUntil([&] { return !fallen && SpaceManager::Instance() && VandrelManager::Instance(); }, 10));
    // The first fall (i = 0) gives 2 hearts, the third (i = 2) gives 4.
    EXPECT_EQ(Battle().hCount, static_cast<int>(i) + 2) << "a loss like any other";
  }
}

TEST(Space, OnceTheEndingHasBeenSeenTheLastCutSceneCanBeSkipped) {
  PlayThrough game;
  game.Do("save SpaceLoseCount 10");
  game.Do("load Space");
  game.Wait(0.5);
  VandrelManager::Instance()->IsNoDamage = true;
  // Sets the mark of having seen the ending directly, before the victory, so that CantSkip is
  // already false when the cut scene comes.
  SteamAchievements::Instance()->AchievementFlag[ToInt(ACHVType::The_Trudeer_Show)] = true;
  ASSERT_TRUE(game.WaitUntil([] { return InCutScene(); }, 60));
  EXPECT_FALSE(Battle().CantSkip);
  game.Wait(0.5);
  game.Do("key Escape");
  // Three seconds are too few for watching the ending, so arriving in time proves the skip.
  ASSERT_TRUE(game.WaitUntil([&] { return game.State()["scene"].Text() == "Hospital"; }, 3));
}

TEST(Space, AHeldBeamChargesForASecondAndFiresItsBigShotOnlyWhenLetGo) {
  PlayThrough game{{.scene = "Space"}};
  game.Wait(0.5);
  game.Do("key Escape");
  game.Wait(2);
  VandrelManager::Instance()->IsNoDamage = true;
  const auto shown = [](const char* beam) { return !FindAllNamed(beam).empty(); };
  const auto bigShots = [] { return FindAllNamed("Shot2_Prefab").size(); };
  // Held on either side of the one second that a charge takes: 0.6 gives no big shot and 1.3 gives
  // one. The third row jumps while holding and must end like the second.
  const struct {
    double held;
    bool jumpMeanwhile;
    size_t big;
  } table[] = {{0.6, false, 0}, {1.3, false, 1}, {1.3, true, 1}};
  for (const auto& row : table) {
    const int before = ProjectileManager::projectileCounter();
    game.Do("mouse 0.5 0.4 left down");
    game.Wait(row.held);
    EXPECT_TRUE(shown("Charging"));
    EXPECT_EQ(shown("Charged"), row.held > 1) << row.held;
    // Counted from the row's own start, since the counter runs on from one row to the next.
    EXPECT_GE(ProjectileManager::projectileCounter() - before, 3) << "small shots while it is held";
    if (row.jumpMeanwhile) {
      game.Do("key Space");
      EXPECT_EQ(bigShots(), 0u) << "a jump does not let the beam go";
      EXPECT_TRUE(shown("Charged"));
    }
    game.Do("mouse 0.5 0.4 left up");
    // Long enough for the big shot to appear and short enough for it still to be in flight.
    game.Wait(0.05);
    EXPECT_EQ(bigShots(), row.big) << row.held;
    EXPECT_FALSE(shown("Charging") || shown("Charged"));
    game.Wait(3);  // Until the shots are spent.
  }
}

TEST(Space, TheBigShotIsRoundSeenFromBehindAsItFliesOff) {
  PlayThrough game{{.scene = "Space"}};
  game.Wait(0.5);
  game.Do("key Escape");
  game.Wait(2);
  game.Do("mouse 0.5 0.4 left down");
  game.Wait(1.3);
  game.Do("mouse 0.5 0.4 left up");
  game.Wait(0.05);
  const Ref<Object> shot = FindNamed("Shot2_Prefab");
  ASSERT_TRUE(shot);
  // Shots fly along their up axis; from behind, its outline reaches as far across one way as any other.
  const Mesh& mesh = *shot->Get<MeshRenderer>()->mesh;
  float nearest = kInfinity, farthest = 0;
  for (int degrees = 0; degrees < 360; degrees += 3) {
    // A direction square to the flight, turned in steps of 3 degrees. The mesh's own coordinates
    // are used, so the way the shot is facing plays no part.
    const Vec3 across = AngleAxis(static_cast<float>(degrees), kUp) * kForward;
    float reach = 0;
    // The corner that lies furthest along the direction gives the outline's reach that way.
    for (const Vec3& corner : mesh.positions) reach = Max(reach, Dot(corner, across));
    nearest = Min(nearest, reach);
    farthest = Max(farthest, reach);
  }
  // The ratio is 1 for a circle. A regular hexagon would reach only cos 30, about 0.87, as far
  // across its sides as towards its corners, and fail.
  EXPECT_GT(nearest / farthest, 0.97f) << "a ball of light, not a flat hexagon";
}

// One row of the table: the stored count, what the attempt must start with, and the count that
// must be stored once it is lost.
struct Attempt {
  int saved;
  int hearts;
  bool wave1, wave2;
  // Where the battle's timeline begins. It is compared only when the first wave is skipped, as the
  // landing is still playing otherwise.
  float startsAt;
  int savedAfterLoss;
};

class SpaceAttempts : public testing::TestWithParam<Attempt> {};

TEST_P(SpaceAttempts, StartWithTheHeartsAndAtTheWaveThatTheLossesGive) {
  const Attempt attempt = GetParam();
  PlayThrough game;
  game.Do(fmt::format("save SpaceLoseCount {}", attempt.saved));
  game.Do("load Space");
  game.Wait(0.5);
  EXPECT_EQ(Battle().hCount, attempt.hearts);
  EXPECT_EQ(Hearts(), attempt.hearts);
  EXPECT_EQ(Battle().wave1->ActiveSelf(), attempt.wave1);
  EXPECT_EQ(Battle().wave2->ActiveSelf(), attempt.wave2);
  if (attempt.wave1) {
    EXPECT_TRUE(InCutScene());
  } else {
    EXPECT_FALSE(InCutScene()) << "no landing once the first wave is skipped";
    EXPECT_TRUE(Battle().battleTimeline->IsPlaying());
    // Half a second has passed since the scene was loaded, so the timeline may already be a little
    // past its start.
    EXPECT_NEAR(Battle().battleTimeline->Time(), attempt.startsAt, 0.7f);
  }
  VandrelManager::Instance()->VStatusScript->KillDeer();
  game.Wait(0.5);
  // Goes on until no health is left, so the test does not depend on a single call being enough.
  while (VandrelManager::Instance()->VStatusScript->DeerHP > 0) {
    VandrelManager::Instance()->VStatusScript->KillDeer();
    game.Wait(0.1);
  }
  game.Wait(0.5);
  EXPECT_EQ(SavedLoseCount(), attempt.savedAfterLoss);
}

// The rows sit at the borders: a count of 3 still has the first wave, 4 skips it, 9 still has the
// second, and 10 skips both. Hearts stop at 25, and so does the count: 30 is treated as 25, and
// the loss stores 26 instead of 31.
INSTANTIATE_TEST_SUITE_P(Space, SpaceAttempts,
                         testing::Values(Attempt{0, 1, true, true, 0, 2},  // A stored count below 1 counts as 1.
                                         Attempt{3, 3, true, true, 0, 4}, Attempt{4, 4, false, true, 55, 5},
                                         Attempt{9, 9, false, true, 55, 10}, Attempt{10, 10, false, false, 110, 11},
                                         Attempt{30, 25, false, false, 110, 26}));

}  // namespace
}  // namespace vandrel
