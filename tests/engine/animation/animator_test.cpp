/*
 * Drives an Animator over a small chain of objects and reads the bones back after some simulated
 * frames. A test describes states, blends and layers in a controller, hands it to the animator
 * with Start, and then compares local positions, state times or received messages. Many of the
 * clips hold one bone at one place, so the expected pose follows from the blend weights alone.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_edit.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

// The single key at time 0 gives the same position at whatever moment the clip is sampled.
AnimationClip Hold(const char* bone, Vec3 position, float length = 1) {
  AnimationClip clip{.length = length, .loop = true};
  clip.Bone(bone).position = {{0, position}};
  return clip;
}

struct Diary : Component {
  std::string text;
  void OnMessage(std::string_view method, std::string_view argument) override {
    text += fmt::format("{}{} ", method, argument);
  }
};

struct DiaryHook : StateHook {
  void OnStateEnter(Animator& animator) const override { animator.object.SendMessage("in"); }
  void OnStateExit(Animator& animator) const override { animator.object.SendMessage("out"); }
};

class AnimatorTest : public EngineTest {
 protected:
  // The controller is copied here, so states, blends and layers have to be in moves before the
  // call.
  Animator& Start() { return body.Add<Animator>(std::make_shared<AnimatorController>(moves)); }

  // These references are initialised in the order they stand in, parents first. Neck and head sit
  // one unit above their parents, which makes kUp the head's rest position.
  Object& body = Object::Create("Body");
  Object& neck = body.AddChild("Neck", kUp);
  Object& head = neck.AddChild("Head", kUp);
  Diary& diary = body.Add<Diary>();
  AnimatorController moves;
};

TEST_F(AnimatorTest, BlendsWeighTheirClips) {
  const auto at = [](float x, float z) { return Share(Hold("Head", {x, 0, z})); };
  moves.Blend("Line", "X", {{0, at(0, 0)}, {2, at(1, 0)}, {10, at(5, 0)}});
  moves.Blend2D("Plane", "X", "Y", {{{0, 0}, at(0, 0)}, {{1, 0}, at(1, 0)}, {{-1, 0}, at(-1, 0)}, {{0, 1}, at(0, 1)}});
  Animator& animator = Start();
  // X = 6 lies halfway between the stops 2 and 10, so the head is halfway from 1 to 5, at 3.
  // Values beyond the outer stops take the outer clip.
  const struct {
    const char* state;
    float x, y;
    Vec3 expected;
  } cases[] = {{"Line", -1, 0, kZero},
               {"Line", 6, 0, {3, 0, 0}},
               {"Line", 99, 0, {5, 0, 0}},
               {"Plane", -0.5f, 0, {-0.5f, 0, 0}},
               {"Plane", 0, 1, kForward}};
  for (const auto& test : cases) {
    animator.Play(test.state);
    animator.SetFloat("X", test.x);
    animator.SetFloat("Y", test.y);
    RunFrames();
    EXPECT_TRUE(Near(head.LocalPosition(), test.expected)) << test.state << " " << test.x;
  }
}

TEST_F(AnimatorTest, AnActionFadesInSendsItsEventsAndReturns) {
  AnimationClip kick = Hold("Head", kForward, 0.5f);
  kick.loop = false;
  kick.events = {{0, "Start", "4"}, {0.3f, "End"}};
  moves.State("Idle");
  moves.Action("Kick", Share(kick)).Hook<DiaryHook>();
  Animator& animator = Start();

  animator.SetTrigger("Kick");
  RunFrames(2);
  EXPECT_EQ(animator.CurrentState().name, "Kick");
  // The action is still fading in: its forward pose counts for about 0.42, over a rest pose with z
  // = 0.
  EXPECT_NEAR(head.LocalPosition().z, 0.42f, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(diary.text, "in Start4 End out ");
  EXPECT_TRUE(Near(head.LocalPosition(), kUp));
}

TEST_F(AnimatorTest, LeavesDetachedBonesAndUnkeyedChannelsAlone) {
  moves.State("Idle", Share(Hold("Head", kForward)));
  Start();
  head.SetLocalScale(kOne * 3);
  head.SetParent(nullptr);
  head.SetPosition({30, 0, 0});
  RunFrames();
  EXPECT_TRUE(Near(head.Position(), {30, 0, 0}));
  head.SetParent(neck);
  RunFrames();
  EXPECT_TRUE(Near(head.LocalPosition(), kForward));
  EXPECT_TRUE(Near(head.LocalScale(), kOne * 3));
}

TEST_F(AnimatorTest, LayersOverrideOrAddByWeight) {
  AnimationClip stretch = Hold("Head", {0, 4, 0});
  stretch.relative = true;
  moves.State("Idle", Share(Hold("Head", kForward)));
  moves.Layer("Over", 0.5f);
  moves.State("Side", Share(Hold("Head", kRight)));
  moves.AdditiveLayer("Long", 0);
  moves.State("Long", Share(stretch));
  // Layer 0 is the base. Over at 0.5 mixes forward and right into (0.5, 0, 0.5), and a quarter of
  // the relative (0, 4, 0) adds 1 to y.
  Start().SetLayerWeight(2, 0.25f);
  RunFrames();
  EXPECT_TRUE(Near(head.LocalPosition(), {0.5f, 1, 0.5f}));
}

TEST_F(AnimatorTest, RootMotionAndEventsCarryOnAcrossLoopsAlsoWhenFarAway) {
  AnimationClip walk{.length = 0.33f, .loop = true, .events = {{0.1f, "step"}}};
  walk.rootPosition = {{0, kZero}, {0.33f, kForward * 0.66f}};
  moves.State("Walk", Share(walk));
  body.SetEulerAngles({0, 90, 0});
  Animator& animator = Start();
  animator.applyRootMotion = true;
  animator.detailDistance = 1;
  Animator::SetViewpoint({0, 0, 100});
  // One loop covers 0.66 in 0.33 seconds, so a second covers 2, along x because the body is turned
  // by 90 degrees. The event falls at 0.1, 0.43 and 0.76.
  RunSeconds(1);
  EXPECT_TRUE(Near(body.Position(), {2, 0, 0}));
  EXPECT_EQ(diary.text, "step step step ");
}

TEST_F(AnimatorTest, GaitsKeepInStepWithTheGround) {
  AnimationClip walk{.length = 0.5f, .loop = true, .groundSpeed = 2};
  moves.Blend("Move", "Speed", {{0, Share({.length = 4})}, {2, Share(walk)}}).InStep().Squared();
  Animator& animator = Start();
  for (const auto& [speed, passes] : {std::pair{1.f, 2.f}, {2.f, 2.f}, {6.f, 6.f}}) {
    // The blend takes the square of the speed. At 6 the walk, made for 2, runs three times as
    // fast: 6 passes a second instead of 2.
    animator.SetFloat("Speed", speed * speed);
    animator.Play("Move");
    RunSeconds(1);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, passes, 0.01f);
  }
}

TEST_F(AnimatorTest, APausedAnimatorShowsTheFrameItIsSentTo) {
  AnimationClip clip{.name = "Blink", .length = 2};
  clip.KeyActive("Head", {{0, 1}, {1, 0}});
  Animator& animator = body.Add<Animator>(Share(clip));
  animator.speed = 0;
  for (const float seconds : {1.5f, 0.5f}) {
    animator.CrossFadeInFixedTime("Blink", 0, 0, seconds);
    // Time must stand still here: if the clip ran on from 0.5, it would reach 1.5 and hide the
    // head again.
    RunSeconds(1);
    EXPECT_EQ(head.ActiveSelf(), seconds < 1);
  }
}

TEST_F(AnimatorTest, AHandReachesItsGoalAndLetsGo) {
  struct Reacher : Component {
    void OnAnimatorIK(int) override {
      object.Get<Animator>()->ik.GoalOf(Limb::LeftHand) = {.position = {1, 2, 0.5f}, .positionWeight = 1};
    }
  };
  Object& hand = head.AddChild("Hand", kUp);
  HumanoidIK& ik = Start().ik;
  // The goal is 1.5 away from the neck, within the 2 that the links from neck to head and head to
  // hand can span.
  ik.hips = neck;
  ik.limbEnds[2] = hand;
  Reacher& reacher = body.Add<Reacher>();
  RunFrames(3);
  EXPECT_TRUE(Near(hand.Position(), {1, 2, 0.5f}));
  reacher.SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(Near(hand.Position(), {0, 3, 0}));
}

}  // namespace
}  // namespace vandrel
