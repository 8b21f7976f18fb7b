/*
 * Builds one short staged scene and checks that a timeline gives the same result whether it is
 * played, paused, sought or started midway. The fixture lays the steps out in its constructor, and
 * its callbacks write to a diary whose text shows what fired and in what order. Game time is
 * stopped throughout, so whatever moves does so on the timeline's own clock.
 */
#include "packages/timeline/storyboard.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class TimelineTest : public EngineTest {
 protected:
  TimelineTest() {
    Time::SetScale(0);
    auto moves = std::make_shared<AnimatorController>();
    moves->State("Idle");
    moves->State("Bow", Share({.length = 0.5f})).To("Sit").AtEnd();
    moves->State("Sit", Share({.length = 9}));
    actor.Add<Animator>(moves);
    // Later(1) moves the next steps to second 1, where the walk has just ended at x = 4. The
    // second shot and the steps after it begin at 2, when the first shot is over.
    Storyboard(timeline)
        .Shot(2, {.from = {0, 1, 5}, .subject = actor})
        .Walk(actor, {4, 0, 0}, 1)
        .Later(1)
        .Signal([this] { diary += fmt::format("signal at x={} ", actor.Position().x); })
        .Effect([this] { diary += "sparks "; })
        .Show(flash, 0.5f)
        .Play(actor, "Bow")
        .Shot(2, {.from = {0, 9, 0}})
        .Move(actor, {4, 0, 8}, 2, Ease::Linear)
        .Show(banner)
        .Hide(wall);
    timeline.stopped.Add([this](Timeline&) { diary += "stopped"; });
  }

  void ExpectTheSceneAtThreeSeconds() {
    // The move from z = 0 to 8 runs from second 2 to 4, so at 3 it is halfway.
    EXPECT_TRUE(Near(actor.Position(), {4, 0, 4}, 0.01f));
    EXPECT_TRUE(Near(actor.Forward(), kRight));
    EXPECT_EQ(actor.Get<Animator>()->CurrentState().name, "Sit");
    EXPECT_TRUE(banner.IsActive() && !flash.IsActive() && !wall.IsActive());
    EXPECT_TRUE(Near(VirtualCamera::Live()->View(0).position, {0, 9, 0}));
  }

  Timeline& timeline = Make<Timeline>();
  Object& actor = Object::Create("Actor");
  Object& flash = Object::Create("Flash");
  Object& banner = Object::Create("Banner");
  Object& wall = Object::Create("Wall");
  std::string diary;
};

TEST_F(TimelineTest, PlaysDuringAPauseHoldsWhenPausedAndStopsOnce) {
  timeline.Play();
  RunSeconds(1.25);
  EXPECT_TRUE(flash.IsActive() && !banner.IsActive());
  // The five paused seconds do not count: 1.25 + 1.75 = 3.
  timeline.Pause();
  RunSeconds(5);
  timeline.Resume();
  RunSeconds(1.75);
  ExpectTheSceneAtThreeSeconds();
  RunSeconds(3);
  EXPECT_EQ(diary, "signal at x=4 sparks stopped");
  EXPECT_FALSE(VirtualCamera::Live());
  EXPECT_EQ(actor.Get<Animator>()->speed, 1);
}

TEST_F(TimelineTest, ASeekLeavesTheSceneAsPlayingWould) {
  timeline.Play();
  timeline.SetTime(3);
  ExpectTheSceneAtThreeSeconds();
  // Seeking past second 1 fires the signal but not the effect, so no sparks are noted.
  EXPECT_EQ(diary, "signal at x=4 ");

  timeline.SetTime(0.5f);
  EXPECT_TRUE(Near(actor.Position(), {2, 0, 0}));
  EXPECT_TRUE(wall.IsActive() && !banner.IsActive());
}

TEST_F(TimelineTest, SoundsClipsAndControlsFollowASeek) {
  struct Dial : Component, TimeControl {
    double time = -1;
    void SetTime(double seconds) override { time = seconds; }
  };
  auto& dial = Make<Dial>();
  AnimationClip rise{.length = 4};
  rise.Bone("").position = {{0, kZero}, {4, kUp * 4}};
  const auto twoSeconds = std::make_shared<AudioClip>("Silence", 2, 1, [] { return std::vector<float>(); });
  // At second 3 the first sound is over, while what starts at 2 is one second in: the clip has
  // raised the banner by a quarter of 4, and the dial reads 1.
  Storyboard(timeline).Sound(twoSeconds).At(2).Sound(twoSeconds).Animate(banner, Share(rise)).Control(dial, 2);
  timeline.Play();
  timeline.SetTime(3);

  const Refs<AudioSource> sources = timeline.object.GetAll<AudioSource>();
  EXPECT_FALSE(sources[0]->IsPlaying());
  EXPECT_TRUE(sources[1]->IsPlaying());
  EXPECT_NEAR(sources[1]->Time(), 1, 0.01f);
  EXPECT_TRUE(Near(banner.Position(), kUp));
  EXPECT_EQ(dial.time, 1);
  timeline.Stop();
  EXPECT_FALSE(sources[1]->IsPlaying());
}

TEST_F(TimelineTest, StartsFromATimeSetBeforehandAndMayBeStoppedByItsOwnSignal) {
  Storyboard(timeline).At(3.5f).Signal([this] { timeline.object.SetActive(false); });
  timeline.SetTime(3);
  timeline.Play();
  ExpectTheSceneAtThreeSeconds();
  RunSeconds(2);
  // The signal at 3.5 switches the timeline off three quarters of the way through the move, so z
  // stays at 6.
  EXPECT_NEAR(actor.Position().z, 6, 0.01f);
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_FALSE(VirtualCamera::Live());
}

}  // namespace
}  // namespace vandrel
