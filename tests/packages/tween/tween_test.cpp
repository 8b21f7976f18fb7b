/*
 * Checks tweens by their visible effect on a box: where it stands, how it is turned or scaled, and
 * how many times a callback ran. Time is moved on by running seconds or frames, or skipped with
 * Seek, which takes effect without a frame. The fixture's counter shows whether a callback came
 * once, repeatedly or not at all.
 */
#include "engine/core/enum.h"
#include "packages/tween/tweens.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class TweenTest : public EngineTest {
 protected:
  std::function<void()> Count() {
    return [this] { ++calls; };
  }

  Object& box = Object::Create("Box");
  int calls = 0;
};

TEST_F(TweenTest, NoEaseJumps) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << " " << i;
    }
  }
}

TEST_F(TweenTest, StartsFromWhereTheObjectIsWhenItFirstRunsAndCompletesOnce) {
  const Tween move = Tweens::Move(box, {10, 0, 0}, 1).OnComplete(Count());
  // Set after the tween is made. From 2, the default ease has covered three quarters of the way to
  // 10 at half time, giving 8; a start read at creation would give 7.5.
  box.SetPosition({2, 0, 0});
  RunSeconds(0.5);
  EXPECT_TRUE(Near(box.Position(), {8, 0, 0}));
  RunSeconds(1);
  EXPECT_EQ(box.Position(), Vec3(10, 0, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(move.IsAlive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrEveryTurn) {
  // From 0 to 270 the short way is back by 90, so halfway is -45, read as 315. The long way passes
  // 135.
  for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 315.f}, {Turn::Beyond360, 135.f}}) {
    box.SetRotation({});
    Tweens::LocalRotate(box, {0, 270, 0}, 1, turn).SetEase(Ease::Linear).Seek(0.5f);
    EXPECT_NEAR(box.EulerAngles().y, halfway, 0.01f);
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunDuringAPause) {
  Time::SetScale(0);
  Tweens::Move(box, kUp, 0.1f);
  Tweens::Delay(box, 0.1f, Count()).Unscaled();
  RunSeconds(0.5);
  EXPECT_EQ(box.Position(), kZero);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillingOrLosingTheOwnerEndsItSilently) {
  Tweens::Delay(box, 0.1f, Count()).Kill();
  Object& doomed = Object::Create("Doomed");
  Tweens::Move(doomed, kUp, 0.1f).OnComplete(Count());
  doomed.Destroy();
  RunSeconds(0.5);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ASequenceCanBeSoughtBothWaysAndLooped) {
  const Tween sequence = Tweens::Sequence(box)
                             .Append(Tweens::Move(box, Axis::X, 4, 1).SetEase(Ease::Linear))
                             .Join(Tweens::Scale(box, kOne * 2, 0.5f))
                             .Append(Tweens::Move(box, Axis::X, 0, 1).SetEase(Ease::Linear))
                             .AppendCallback(Count())
                             .SetLoops(3);
  // One round lasts 2 seconds, in which x goes to 4 and back. 2.25 is thus 0.25 into the second
  // round, where x is 1.
  for (const auto& [time, x] : {std::pair{1.25f, 3.f}, {0.5f, 2.f}, {2.25f, 1.f}, {0.f, 0.f}}) {
    sequence.Seek(time);
    EXPECT_NEAR(box.Position().x, x, 1e-4f) << time;
  }
  EXPECT_EQ(box.LocalScale(), kOne);
  sequence.Play();
  RunSeconds(7);
  // One call for each of the three rounds; the seeks above added none.
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndCanBeRestarted) {
  auto& player = box.Add<TweenPlayer>();
  player.make = [](Object& object) { return Tweens::PunchScale(object, kOne, 0.1f, 1, 0); };
  for (int round = 0; round < 2; ++round) {
    player.Restart();
    Tweens::ShakePosition(box, 0.3f, 1);
    RunFrames(3);
    EXPECT_TRUE(Near(box.LocalScale(), kOne * 2, 0.01f));
    EXPECT_GT(Length(box.Position()), 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(box.LocalScale(), kOne);
    // The second round would show any offset left behind by the first.
    EXPECT_EQ(box.Position(), kZero);
  }
}

}  // namespace
}  // namespace vandrel
