/*
 * Drives a player in human form through keyboard and mouse input and checks where it ends up,
 * which clip it plays and what state it leaves behind. The movement tests place it at a named
 * station with StandAt, reach a move with JumpTo or Push, then compare its place, yaw or standing
 * height. The tests of hands share helpers that put a thing ahead, stand up, click and let go, and
 * there the order decides what is grabbed. Steps that later ones rely on use ASSERT, which ends
 * the test, while EXPECT lets it go on. The last tests repeat the routes in the city scene and
 * read the tutorial's hints off its UI.
 */
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/remains.h"
#include "combat/object_has_health_bar.h"
#include "content/items/grabbables.h"
#include "content/items/swords.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "play/human_player.h"
#include "player/head_controller.h"
#include "player/human/v_grab_checker.h"
#include "player/v_hitbox.h"
#include "world/speed_effect.h"

namespace vandrel {
namespace {

/// Close enough to a station's wall to catch a ledge on it.
constexpr Vec3 kUnderLedge{0, 0, 1.2f};
/// Where the feet are on the stations' lowest ledges.
constexpr float kHangHeight = 1.2f, kHangDepth = 1.45f;

// The parameter goes straight to HumanPlayer as its frame rate. GoogleTest builds a new fixture
// for each test and value, so nothing carries over from one run to the next.
class HumanBody : public testing::TestWithParam<int> {
 protected:
  HumanPlayer game{GetParam()};

  // Waits for the clip, then 0.4 s more so that the body can settle before it is measured. `place`
  // is in the same frame as StandAt's offset: from kUnderLedge + kRight it is expected to hang at
  // x 1. The yaw may differ by 2 degrees, whatever `tolerance` is.
  void ExpectOn(std::string_view clip, Vec3 place, float yaw, float tolerance = 0.05f) {
    EXPECT_TRUE(game.Reaches(clip));
    game.Wait(0.4);
    EXPECT_TRUE(Near(game.Place(), place, tolerance));
    EXPECT_NEAR(game.TurnFrom(yaw), 0, 2);
  }
};

// The printed value becomes the end of the test's name, as in
// FramesASecond/HumanBody.ClimbsALadder/30, so a failure shows at which rate it happened.
INSTANTIATE_TEST_SUITE_P(FramesASecond, HumanBody, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(HumanBody, DashesOverAKerbJumpsAndRolls) {
  const SpeedEffect& effect = *VandrelManager::Instance()->SpeedEffectScript;
  game.StandAt("At kerb");
  EXPECT_TRUE(Near(game.Place(), kZero, 0.05f));
  game.Hold("W");
  game.Wait(1.5);
  EXPECT_NEAR(game.Place().y, 0.15f, 0.03f);
  EXPECT_NEAR(effect.speed.z, 13, 1);
  EXPECT_TRUE(effect.attackBox->IsActive());
  EXPECT_EQ(effect.drum_Call->volume, effect.maxVolume);
  game.Release("W");
  game.Wait(1);
  EXPECT_FALSE(effect.attackBox->IsActive());
  EXPECT_EQ(effect.drum_Call->volume, 0);

  ASSERT_TRUE(game.JumpTo("Air.Jump"));
  game.Wait(0.25);
  // The height counts from the station's ground, not from the kerb it jumps off: 1.35 is 1.2 above
  // the kerb's 0.15.
  EXPECT_NEAR(game.Place().y, 1.35f, 0.15f);
  EXPECT_TRUE(game.StandsAt(0.15f));

  const float before = game.Place().z;
  game.Hold("C");
  game.Wait(0.15);
  EXPECT_EQ(game.Ability(), "RollAbility");
  // GetDamage tells whether the hit counted. The same call fails here, 0.15 s into the roll, and
  // must succeed once the roll is over, so an immunity that outlasts the move is caught.
  EXPECT_FALSE(VandrelManager::Instance()->VHitboxScript->GetDamage(1, false));
  game.Wait(1.2);
  // C is still down after 1.35 s in all. A second roll would carry it well past the 6.5 that the
  // tolerance allows.
  EXPECT_NEAR(game.Place().z - before, 5.5f, 1) << "one roll for one press, however long";
  // Compared exactly, so a roll that leaves the capsule at another height fails.
  EXPECT_EQ(game.Body().Get<CapsuleCollider>()->Height(), 1.8f);
  EXPECT_TRUE(VandrelManager::Instance()->VHitboxScript->GetDamage(1, false));
}

TEST_P(HumanBody, LandsHardFromAHeight) {
  for (const float height : {6.f, 40.f, 41.f}) {
    game.StandAt("At kerb", kBack * 10);
    game.Tap("Space");
    // Lifts the body after the jump key, so the fall starts from a jump and not from walking off
    // an edge.
    game.Body().Translate(kUp * height);
    EXPECT_TRUE(game.Reaches("Air.Hard Landing", 4)) << height;
    EXPECT_TRUE(game.StandsAt(0));
  }
}

TEST_P(HumanBody, StepsUpAndClimbsALowWall) {
  game.StandAt("At step", kBack * 8);
  ASSERT_TRUE(game.Push("W", "Climb.Step Up"));
  EXPECT_TRUE(game.StandsAt(0.5f));
  // Backs off the 0.5 step. The same key at the pillar's 2.7 top starts a drop to the ledge, so
  // this covers the low end of that choice.
  game.Hold("S");
  game.Wait(0.8);
  game.Release("S");
  EXPECT_TRUE(game.StandsAt(0)) << "too low an edge to hang from";

  game.StandAt("At low wall");
  game.Hold("W");
  game.Wait(1.5);
  EXPECT_NEAR(game.Place().y, 0, 0.05f) << "not without a press";
  // Holding W alone has just left it on the ground for 1.5 s. With Push's third argument set, the
  // same key starts the climb.
  ASSERT_TRUE(game.Push("W", "Climb.Lower Climb", true));
  EXPECT_TRUE(game.StandsAt(1));
}

TEST_P(HumanBody, GoesRoundAnOuterCornerClimbsUpAndDropsOverTheEdge) {
  game.StandAt("At pillar", kUnderLedge + kRight);
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  ExpectOn("Climb.Braced", {1, kHangHeight, kHangDepth}, 0);
  game.Hold("D");
  game.Wait(1.2);
  game.Release("D");
  game.Wait(2);
  // It began facing yaw 0 on the front. Round the corner it hangs on the right side, facing 270,
  // which is back towards negative x. The wide tolerance leaves room for how far it has moved
  // along by then.
  ExpectOn("Climb.Braced", {2.55f, kHangHeight, 3}, 270, 0.5f);
  ASSERT_TRUE(game.Push("W", "Climb.Brace Climb Up"));
  ASSERT_TRUE(game.StandsAt(2.7f));

  // From the top, S has to bring it back to a hang at the height it climbed from, and C then lets
  // it fall to the ground.
  ASSERT_TRUE(game.Push("S", "Climb.Drop to Ledge Bellow"));
  ASSERT_TRUE(game.Reaches("Climb.Braced"));
  EXPECT_NEAR(game.Place().y, kHangHeight, 0.05f);
  ASSERT_TRUE(game.Push("C", "Climb.Drop from braced"));
  EXPECT_TRUE(game.StandsAt(0));
}

TEST_P(HumanBody, CatchesTheLedgeAboveWhenItJumpsPressedAgainstTheWall) {
  // Comes to 1.72, which is 0.27 further in than the hang depth of 1.45, so catching the ledge has
  // to move the body back from the wall.
  constexpr float kPressed = 2 - 0.28f;
  game.StandAt("At pillar", kUnderLedge);
  game.Hold("W");
  game.Wait(1);
  game.Release("W");  // Held on, it would climb onto the top.
  EXPECT_NEAR(game.Place().z, kPressed, 0.03f);
  EXPECT_TRUE(game.JumpTo("Climb.Braced"));
  ExpectOn("Climb.Braced", {0, kHangHeight, kHangDepth}, 0);
}

TEST_P(HumanBody, HangsWhereThereIsNoWall) {
  game.StandAt("At bridge", kUnderLedge + kLeft);
  ASSERT_TRUE(game.JumpTo("Climb.Begin Hang"));
  ExpectOn("Climb.Hanging", {-1, kHangHeight, kHangDepth}, 0);
  // Moving left brings it to where there is a wall for its feet, and moving right takes it away
  // again, so both changes of pose are covered on one ledge.
  ASSERT_TRUE(game.Push("A", "Climb.Hang to Braced", false, 4));
  ASSERT_TRUE(game.Reaches("Climb.Braced"));
  ASSERT_TRUE(game.Push("D", "Climb.Braced to Hang"));
  ASSERT_TRUE(game.Reaches("Climb.Hanging"));
  ASSERT_TRUE(game.Push("C", "Climb.Drop from Hang"));
  ASSERT_TRUE(game.StandsAt(0));

  // Starts near the other end, so that D takes it round the outer corner while it hangs without a
  // wall.
  game.StandAt("At bridge", kUnderLedge + kRight * 5.4f);
  ASSERT_TRUE(game.JumpTo("Climb.Hanging"));
  game.Hold("D");
  game.Wait(1);
  game.Release("D");
  game.Wait(4.2);
  ExpectOn("Climb.Hanging", {6.3f, kHangHeight, 3.2f}, 270, 0.6f);
  ASSERT_TRUE(game.Push("W", "Climb.Hang Climb Up"));
  EXPECT_TRUE(game.StandsAt(2.7f));
}

TEST_P(HumanBody, StopsAtALedgesEndAndTurnsIntoAnInnerCorner) {
  game.StandAt("At corner", kUnderLedge);
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  game.Hold("A");
  // A stays down while this is checked, as the look towards a jump is what holding on at the
  // ledge's end gives.
  ExpectOn("Climb.LookToJump", {-1.05f, kHangHeight, kHangDepth}, 0, 0.12f);
  game.Release("A");
  ASSERT_TRUE(game.Push("D", "Climb.Braced Turn Right", false, 4));
  ExpectOn("Climb.Braced", {1.45f, kHangHeight, 1.15f}, 90, 0.25f);
  ASSERT_TRUE(game.Push("A", "Climb.Braced Turn Left"));
  // The two walls of the corner mirror each other: on the side wall it hangs at x 1.45, z 1.15,
  // and back on the front one at x 1.15, z 1.45.
  ExpectOn("Climb.Braced", {1.15f, kHangHeight, kHangDepth}, 0, 0.25f);
}

TEST_P(HumanBody, JumpsFromLedgeToLedge) {
  game.StandAt("At ledges", kUnderLedge);
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  ASSERT_TRUE(game.Push("W", "Climb.Hop Up", true));
  ExpectOn("Climb.Braced", {0, kHangHeight + 1.3f, kHangDepth}, 0);
  // The same clip ends on the ground in the pillar test. Here there is a ledge underneath, so it
  // must catch that one, going from 2.5 down to 1.2.
  ASSERT_TRUE(game.Push("C", "Climb.Drop from braced"));
  ExpectOn("Climb.Braced", {0, kHangHeight, kHangDepth}, 0);

  // Goes to the ledge's end first, as the leap over the gap starts from the look. The second Push,
  // with its third argument set, makes the leap.
  ASSERT_TRUE(game.Push("D", "Climb.LookToJump"));
  ASSERT_TRUE(game.Push("D", "Climb.Jump Right", true));
  ExpectOn("Climb.Braced", {3, kHangHeight, kHangDepth}, 0, 0.4f);
  ASSERT_TRUE(game.Push("A", "Climb.LookToJump"));
  ASSERT_TRUE(game.Push("A", "Climb.Jump Left", true));
  ExpectOn("Climb.Braced", {0.3f, kHangHeight, kHangDepth}, 0, 0.4f);
  ASSERT_TRUE(game.Push("S", "Climb.Brace Jump Back", true));
  // Yaw 180 and a negative z show that it turned round and caught a ledge behind it, one a little
  // higher than where it started.
  ExpectOn("Climb.Braced", {0.3f, 1.7f, -1.6f}, 180, 0.5f);
}

TEST_P(HumanBody, RidesAMovingLedgeWithItsHandsOnItInEveryFrame) {
  game.StandAt("At moving ledge", kUnderLedge);
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  const Object& ledge = *FindNamed("Moving ledge");
  // Taken in world space as soon as it hangs, and compared at the end to show that it has not slid
  // along the ledge.
  const Vec3 hold = game.Body().Position() - ledge.Position();
  game.Wait(2);
  // One second at any rate: 30 frames at 30, 144 at 144. Checking after each single frame catches
  // hands that trail the ledge by a frame, which a longer wait could hide.
  for (int frame = 0; frame < GetParam(); ++frame) {
    game.RunFrame();
    // Read again after each frame, since the ledge has moved by then.
    const Bounds bounds = ledge.Get<Collider>()->GetBounds();
    const Vec3 hand = game.Body().FindDescendant("Hand.L")->Position();
    const Vec3 foot = game.Body().FindDescendant("Foot.R")->Position();
    ASSERT_NEAR(hand.y, bounds.max.y + 0.04f, 0.03f);
    ASSERT_NEAR(hand.z, bounds.min.z, 0.06f);
    ASSERT_NEAR(foot.z, bounds.max.z - 0.12f, 0.02f);
  }
  // It caught the ledge at about x 0, so this shows that the ledge really carried it.
  EXPECT_GT(game.Place().x, 0.8f);
  EXPECT_TRUE(Near(game.Body().Position() - ledge.Position(), hold, 0.08f));
}

TEST_P(HumanBody, ClimbsALadder) {
  // `way` is 1 going up and -1 going down, so one condition serves both. From 3 down to 2 it is
  // -1, and the wait ends once the height is below 2. After the key is let go, it must still be on
  // the ladder.
  const auto climbTo = [&](const char* key, float height) {
    const float way = Sign(height - game.Place().y);
    game.Hold(key);
    EXPECT_TRUE(game.WaitUntil([&] { return (game.Place().y - height) * way > 0; }, 3));
    game.Release(key);
    game.Wait(0.4);
    EXPECT_EQ(game.Ability(), "ClimbLadderAbility");
  };
  // Stands 0.2 to the side of the ladder, and merely being near must not mount it. Once it has
  // climbed, x must be 0 within 0.01, so mounting has to centre it.
  game.StandAt("At ladder", {0.2f, 0, 1.4f});
  EXPECT_EQ(game.Ability(), "Locomotion");
  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  climbTo("W", 3);
  climbTo("S", 2);
  EXPECT_NEAR(game.Place().x, 0, 0.01f);
  ASSERT_TRUE(game.Push("S", "Grounded"));

  game.StandAt("At ladder", kForward * 1.4f);
  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  climbTo("W", 2.3f);
  game.Tap("C");
  ASSERT_TRUE(game.StandsAt(0)) << "it does not catch the ladder again on the way down";

  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  climbTo("W", 2.3f);
  ASSERT_TRUE(game.Push("D", "Climb.Jump Right", true));
  ExpectOn("Climb.Braced", {2.5f, 2.5f, kHangDepth}, 0, 0.3f);

  game.StandAt("At ladder", kForward * 1.4f);
  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  ASSERT_TRUE(game.Push("W", "Climb.Brace Climb Up"));
  EXPECT_TRUE(game.StandsAt(6));
}

TEST(HumanForm, LettingGoInAnyMoveGivesBackADeerThatWalksAndAClimberThatClimbs) {
  // One move to break off. With `fromLedge` it first jumps to a braced hang and `key` comes after
  // that; otherwise `key` starts the move from where it stands.
  struct Move {
    const char* station;
    Vec3 offset;
    /// Held once it hangs or, without a jump, from the start.
    const char* key;
    const char* clip;
    bool fromLedge = true;
  };
  const Move kMoves[] = {{"At step", kZero, "W", "Climb.Step Up", false},
                         {"At kerb", kZero, "C", "Roll", false},
                         {"At low wall", kForward * 1.5f, "Space", "Climb.Lower Climb", false},
                         {"At pillar", kUnderLedge, "Space", "Climb.Brace From Down", false},
                         {"At pillar", {0, 2.7f, 3}, "S", "Climb.Drop to Ledge Bellow", false},
                         {"At ladder", kForward * 1.4f, "Space", "Climb.Ladder", false},
                         {"At pillar", kUnderLedge, "W", "Climb.Brace Climb Up"},
                         {"At corner", kUnderLedge + kRight * 0.8f, "D", "Climb.Braced Turn Right"},
                         {"At bridge", kUnderLedge + kLeft * 2.4f, "D", "Climb.Braced to Hang"}};
  for (const Move& move : kMoves) {
    // One game serves all four delays of a move, so each later round also shows that it can take
    // human form and do the move again after being let go.
    HumanPlayer game;
    const Object& deer = VandrelManager::Instance()->HeadControllerScript->object;
    for (const double delay : {0.0, 0.15, 0.3, 0.6}) {
      SCOPED_TRACE(fmt::format("{} after {} s", move.clip, delay));
      game.StandAt(move.station, move.offset);
      if (move.fromLedge) {
        ASSERT_TRUE(game.JumpTo("Climb.Braced"));
      }
      ASSERT_TRUE(game.Push(move.key, move.clip));
      game.Wait(delay);
      // Ends the human form part way through the move, at 0 to 0.6 s after its clip began.
      game.Release("Left Shift");
      game.Wait(0.8);
      const Vec3 before = deer.Position();
      game.Hold("S");
      game.Wait(1.2);
      game.Release("S");
      EXPECT_TRUE(VandrelManager::StateEquals(VSTATE::Normal));
      // Only the distance over the ground counts, so a fall cannot pass for walking. The height
      // check after it catches a deer that sank through the floor.
      EXPECT_GT(Length(Flat(deer.Position() - before)), 3);
      EXPECT_GT(deer.Position().y, -0.1f);
    }
  }
}

TEST(HumanForm, StopsBeingSolidWhenItMounts) {
  HumanPlayer game;
  game.StandAt("At kerb");
  ASSERT_TRUE(game.Body().Get<CapsuleCollider>()->Enabled());
  // No frame runs before the next check, so the collider has to go off as part of the state change
  // itself.
  VandrelManager::Instance()->CurrentSTATE.SetValue(VSTATE::Ride);
  EXPECT_FALSE(game.Body().Get<CapsuleCollider>()->Enabled());
}

TEST(HumanInTheCity, AWreckedShopTakesItsLadderAndItsClimberDown) {
  HumanPlayer game(60, "City Future");
  game.StandAt("Climbing yard", {-5.4f, 0, 9.9f});
  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  game.Hold("W");
  game.Wait(1);
  // The health bar is looked up among the ladder's parents, so the damage goes to what the ladder
  // hangs on. W is still held, and it must fall all the same.
  FindNamed("Ladder")->GetInParent<ObjectHasHealthBar>()->GetDamage(1e6f);
  ASSERT_TRUE(game.Reaches("Air.Falling"));
  game.Release("W");
  EXPECT_TRUE(game.StandsAt(0));
}

TEST(HumanForm, AGestureKeepsItUprightAndFromPunchingUntilItEnds) {
  HumanPlayer game;
  for (const char* key : {"Left", "Right"}) {
    game.Tap(key);
    game.Do("mouse 0.5 0.3 left down");
    game.Wait(0.8);
    EXPECT_TRUE(VandrelManager::StateEquals(VSTATE::Human));
    EXPECT_FALSE(game.Body().Get<Animator>()->GetBool("IsAttacking"));
    game.Do("mouse 0.5 0.3 left up");
    // Nothing is pressed to end the gesture: it has to go back to Normal by itself.
    EXPECT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Normal); }, 3));
  }
}

class HumanHands : public testing::Test {
 protected:
  // Declared before `hands`, because members are initialised in this order and `hands` is looked
  // up through the manager when the fixture is built.
  HumanPlayer game{60, "Test/Battlefield"};
  VGrabChecker& hands = *VandrelManager::Instance()->VGrabCheckerScript;

  // The offset is in the body's own space, so the thing lands ahead whichever way it faces. The
  // reference is good only until the object is destroyed.
  Object& PutAhead(std::string_view path, Vec3 offset = {0, 0, 1.8f}) {
    Object& thing = Template::At(path).Instantiate({game.Body().TransformPoint(offset)});
    game.Wait(0.1);
    return thing;
  }
  EnemyController& SheepAhead() { return *PutAhead("Prefabs/Enemies/Sheep").Get<EnemyController>(); }

  // Taking human form also grabs what is within reach, so a test puts the thing down first to
  // carry it, and stands up first to keep its hands empty.
  void StandUp() {
    game.Hold("Left Shift");
    game.Wait(0.9);
  }
  void LetGo() {
    game.Release("Left Shift");
    game.Wait(0.1);
    EXPECT_FALSE(hands.isGrabing);
  }
  void Click(double seconds) {
    game.Do("mouse 0.5 0.3 left down");
    game.Wait(seconds);
    game.Do("mouse 0.5 0.3 left up");
  }

  // The thing must end within 1.2 of a point one unit above the body's position, after a run of
  // more than 9. For a sheep the chest is passed, not its root.
  void ExpectToCarry(const Object& thing) {
    const Vec3 start = game.Body().Position();
    game.Hold("W");
    game.Wait(1);
    game.Release("W");
    game.Wait(0.6);
    EXPECT_GT(Distance(game.Body().Position(), start), 9);
    EXPECT_TRUE(Near(thing.Position(), game.Body().Position() + kUp, 1.2f));
  }
};

TEST_F(HumanHands, CarryAPropUntilLetGoOrItIsDestroyed) {
  Object& crate = PutAhead(kCratePath, {0, 0.3f, 1.8f});
  StandUp();
  ExpectToCarry(crate);
  LetGo();
  game.Wait(1);
  EXPECT_LT(crate.Position().y, 0.5f);
  EXPECT_EQ(crate.Layer(), Layer::Default);

  // Puts the same crate back at the offset it was first placed with, to pick it up a second time.
  crate.SetPosition(game.Body().TransformPoint({0, 0.3f, 1.8f}));
  game.Wait(0.1);
  StandUp();
  ASSERT_TRUE(hands.isGrabing);
  crate.Destroy();
  game.Wait(0.1);
  EXPECT_FALSE(hands.isGrabing);
}

TEST_F(HumanHands, CarryAnEnemyAliveAndDead) {
  // A Ref and not a plain reference, since the test goes on until the corpse is gone and asks the
  // Ref whether it still exists.
  const Ref<EnemyController> sheep = SheepAhead();
  const Object& chest = *sheep->object.FindDescendant("Chest");
  StandUp();
  EXPECT_TRUE(sheep->Grabbed);
  ExpectToCarry(chest);
  LetGo();
  EXPECT_FALSE(sheep->Grabbed);

  sheep->Die(false);
  game.Wait(3);
  game.Do(fmt::format("warp {} 0 {}", chest.Position().x, chest.Position().z - 1));
  game.Wait(0.2);
  StandUp();
  // Waits the whole of the corpse's destroy time while holding it, so it would be gone by now if
  // being held did not keep it.
  game.Wait(sheep->object.Get<RagdollDestroyer>()->DestroyTime);
  ASSERT_TRUE(sheep) << "a corpse stays while it is held";
  ExpectToCarry(chest);
  LetGo();
  EXPECT_TRUE(game.WaitUntil([&] { return !sheep; }, 8));
}

TEST_F(HumanHands, PunchInARushAndFinishOnRelease) {
  // Stands up before the sheep is there; the other way round it would grab the sheep instead of
  // punching it.
  StandUp();
  EnemyController& sheep = SheepAhead();
  Click(0.3);
  EXPECT_LT(sheep.HP, 60);
  // Still alive after 0.3 s of punches, so the death checked below comes from what follows the
  // release.
  EXPECT_GT(sheep.HP, 0);
  game.Wait(0.6);
  EXPECT_LE(sheep.HP, 0);
}

TEST_F(HumanHands, KillWithEitherSword) {
  for (const auto& [path, type] : {std::pair(kKatanaPath, GrabType::Katana), {kLightsaberPath, GrabType::Lightsaber}}) {
    SCOPED_TRACE(path);
    // Each sword gets its own spot, 40 apart, so the first one, left lying there, is out of reach
    // when the second is tried.
    game.Do(type == GrabType::Katana ? "warp -20 0 0" : "warp 20 0 0");
    Object& sword = PutAhead(path, {0, 0.5f, 1});
    StandUp();
    ASSERT_EQ(hands.CurrentGrabType, type);
    // While it is held, the blade of the sword that lay on the ground is hidden. After letting go
    // it shows again, and the hands' own object for that type is off.
    EXPECT_FALSE(sword.FindChild("Blade")->IsActive());
    EnemyController& sheep = SheepAhead();
    Click(0.1);
    game.Wait(0.4);
    EXPECT_LE(sheep.HP, 0);
    LetGo();
    EXPECT_TRUE(sword.FindChild("Blade")->IsActive());
    EXPECT_FALSE(hands.GrabObjects[type]->IsActive());
  }
}

TEST(HumanInTheCity, ReachesTheRoofsByEachRouteAndTheSwordsWait) {
  constexpr float kRoof = 6.42f;
  HumanPlayer game(60, "City Future");
  const VGrabChecker& hands = *VandrelManager::Instance()->VGrabCheckerScript;
  game.StandAt("Sword rack", kBack * 1.5f);
  EXPECT_EQ(hands.CurrentGrabType, GrabType::Katana);

  game.StandAt("Climbing yard", {-5.4f, 0, 9.9f});
  ASSERT_TRUE(game.JumpTo("Climb.Ladder"));
  ASSERT_TRUE(game.Push("W", "Climb.Brace Climb Up"));
  ASSERT_TRUE(game.StandsAt(kRoof));
  game.StandAt("Climbing yard", {-5.4f, kRoof, 13});
  EXPECT_EQ(hands.CurrentGrabType, GrabType::Lightsaber);

  game.StandAt("Climbing yard", {-6, 0, 9}, 90);
  ASSERT_TRUE(game.Push("W", "Climb.Step Up"));
  ASSERT_TRUE(game.StandsAt(0.4f));
  // Climbs by the height of each rise: 0.4 to 1.4 and 5.4 to 6.42 are about 1 and play the low
  // climb, while the two rises of 2 between them play the braced one.
  for (const auto& [key, clip, height] : {std::tuple("W", "Climb.Lower Climb", 1.4f),
                                          {"W", "Climb.Brace Climb Up", 3.4f},
                                          {"W", "Climb.Brace Climb Up", 5.4f},
                                          {"A", "Climb.Lower Climb", kRoof}}) {
    // A second of walking brings it up against the next wall. Holding the key does not climb by
    // itself, so Push follows.
    game.Hold(key);
    game.Wait(1);
    ASSERT_TRUE(game.Push(key, clip, true));
    ASSERT_TRUE(game.StandsAt(height));
  }

  game.StandAt("Climbing yard", {-9.7f, 0, 8.5f}, 270);
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  ASSERT_TRUE(game.Push("D", "Climb.Braced Turn Right"));
  game.Hold("D");
  // Moves along the second wall until it is under the ledges that the hops go up by.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Place().x > -8.6f; }, 3));
  game.Release("D");
  for (int hop = 0; hop < 3; ++hop) {
    ASSERT_TRUE(game.Push("W", "Climb.Hop Up", true));
    ASSERT_TRUE(game.Reaches("Climb.Braced"));
  }
  ASSERT_TRUE(game.Push("W", "Climb.Brace Climb Up"));
  EXPECT_TRUE(game.StandsAt(kRoof));
}

/// The tutorial's hints that are up, one text to a hint.
std::vector<std::string> Hints() {
  // Hints come in the order of the tutorial's children, and the tests compare that order too. The
  // texts in one hint are joined with " / ", so "F" and a sentence become "F / sentence". A hint
  // without texts gives an empty string.
  std::vector<std::string> shown;
  for (const Ref<Object>& hint : FindNamed("Tutorial")->Children()) {
    if (!hint->IsActive()) continue;
    std::string words;
    for (const Ref<Text>& text : hint->GetAllInChildren<Text>()) words += (words.empty() ? "" : " / ") + text->text;
    shown.push_back(words);
  }
  return shown;
}

TEST(HumanHints, TheTutorialsHintsSuitTheFormAndTheLedgeItHangsFrom) {
  HumanPlayer game(60, "City Future");
  VandrelManager::Instance()->IsNoDamage = true;
  game.Wait(0.5);
  // Each with its keys, as the keyboard was used last.
  const std::vector<std::string> moving = {"W A S D / Move / Turn the camera"};
  std::vector<std::string> asDeer = moving;
  asDeer.push_back("F / Face a wall and stretch your neck");
  EXPECT_EQ(Hints(), asDeer);
  // Below the first ledge of the market yard's shop wall, upright.
  const Refs<Object> yards = FindAllNamed("Climbing yard");
  // The city has several yards of this name, so it takes the one nearest to (0, 0, -60) over the
  // ground. At least one must exist, as the result is dereferenced at once.
  const Object& yard = **std::ranges::min_element(
      yards, {}, [](const Ref<Object>& yard) { return Distance(Flat(yard->Position()), Vec3(0, 0, -60)); });
  // StandAt finds stations by name, so a new object is made in the yard's space, and the yard's
  // yaw is passed to face the wall.
  Scenes::Active().Create("Under the market's ledge", yard.TransformPoint({-9, 0, 9.3f}));
  game.StandAt("Under the market's ledge", kZero, Yaw(yard.Forward()));
  EXPECT_EQ(Hints(), moving) << "upright, with no neck to stretch";
  game.Hold("W");
  game.Wait(0.6);
  game.Release("W");
  ASSERT_TRUE(game.JumpTo("Climb.Braced"));
  // Gives the hints a moment to follow the change of pose before they are read.
  game.Wait(0.1);
  std::vector<std::string> hanging = moving;
  hanging.push_back("W A S D / Climb up / C / Let go");
  EXPECT_EQ(Hints(), hanging);
  ASSERT_TRUE(game.Push("C", "Climb.Drop from braced"));
  game.Wait(1);
  EXPECT_EQ(Hints(), moving) << "down again";
  game.Release("Left Shift");
  game.Wait(0.5);
  EXPECT_EQ(Hints(), asDeer) << "a deer again";
}
}  // namespace
}  // namespace vandrel
