/*
 * Runs small scene components in a played game and checks what they have done after a given time
 * or number of frames. The fixture starts the game in an empty scene, and each test builds the
 * objects it needs there. Time moves on when a test calls Wait, RunFrame or Do, so the checks
 * between those calls see the state of one moment.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "framework/physics_extentsion.h"
#include "framework/platform_switches.h"
#include "framework/props/auto_rotate.h"
#include "framework/props/deer_warp.h"
#include "framework/props/scene_props.h"
#include "framework/title/promotional_video.h"
#include "framework/transform_extension.h"
#include "framework/ui/credits_sort.h"
#include "framework/ui/deer_map_position.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

const SceneRecipe kProps("Test/Props", [](Scene&) {});

class Props : public testing::Test {
 protected:
  PlayThrough game{{.scene = "Test/Props"}};
};

// The wheel turns at 30 degrees a second. At a time scale of 0 it stands still for the first
// second, then turns 30 degrees in the next one, once it ignores the scale.
TEST_F(Props, ARotatorTurnsInThePauseOnlyIfAskedAndBrakesToAStop) {
  AutoRotate& wheel = Object::Create("Wheel").Add<AutoRotate>();
  wheel.RotationSpeed = {0, 30, 0};
  Time::SetScale(0);
  game.Wait(1);
  EXPECT_EQ(wheel.object.EulerAngles().y, 0);
  wheel.ignoreTimeScale = true;
  game.Wait(1);
  EXPECT_NEAR(wheel.object.EulerAngles().y, 30, 0.1f);
  Time::SetScale(1);
  wheel.DoStop(2);
  // The braking takes 2 seconds; the extra 0.1 lets its last frame pass.
  game.Wait(2.1);
  EXPECT_EQ(wheel.RotationSpeed, kZero);
}

TEST_F(Props, OneAxisChangesAlone) {
  // The child starts at (11, 12, 13) in the world. A world height of 5 under a parent at 10 is a
  // local height of -5, while the other two calls add to the local values: 3 + 1 = 4 and 1 + 0.5 =
  // 1.5.
  Object& child = Scenes::Active().Create("Parent", {10, 10, 10}).AddChild("Child", {1, 2, 3});
  TransformExtension::SetPositionY(child, 5);
  TransformExtension::AddLocalPositionZ(child, 1);
  TransformExtension::AddLocalScaleX(child, 0.5f);
  EXPECT_TRUE(Near(child.LocalPosition(), {1, -5, 4}));
  EXPECT_TRUE(Near(child.LocalScale(), {1.5f, 1, 1}));
}

TEST_F(Props, ARayLeavesItsPathForATenthOfASecondOnlyInADevelopmentView) {
  Object& wall = Scenes::Active().Create("Wall", {0, 0, 5});
  wall.Add<BoxCollider>();
  RayHit hit;
  // The wall stands ahead on z, so a ray to the right misses it. This first ray is cast while
  // lines are hidden and leaves none, which is why two lines, not three, are counted below.
  EXPECT_FALSE(PhysicsExtentsion::RaycastAndDraw(kZero, kRight, hit, 3, LayerMask::All()));
  EXPECT_TRUE(DebugLines::Live().empty());

  DebugLines::SetShown(true);
  EXPECT_FALSE(PhysicsExtentsion::RaycastAndDraw(kZero, kRight, hit, 3, LayerMask::All()));
  EXPECT_TRUE(PhysicsExtentsion::RaycastAndDraw(Ray{kZero, kForward}, hit, 10, LayerMask::All()));
  const std::vector<DebugLines::Line> lines = DebugLines::Live();
  ASSERT_EQ(lines.size(), 2u);
  // A miss is drawn in green to the ray's full length, here 3. A hit is drawn in blue up to the
  // hit point: the wall's near face, at 5 - 0.5 = 4.5.
  EXPECT_EQ(lines[0].color, Color(0, 1, 0, 1));
  EXPECT_TRUE(Near(lines[0].to, {3, 0, 0}));
  EXPECT_EQ(lines[1].color, Color(0, 0, 1, 1));
  EXPECT_TRUE(Near(lines[1].to, hit.point));
  EXPECT_NEAR(lines[1].to.z, 4.5f, 1e-3f);
  game.Wait(0.05);
  EXPECT_EQ(DebugLines::Live().size(), 2u);
  // 0.05 + 0.06 = 0.11 seconds, just past the lines' tenth of a second.
  game.Wait(0.06);
  EXPECT_TRUE(DebugLines::Live().empty());
}

TEST_F(Props, OnceAPhysicsUpdaterWakesAMovedColliderIsFoundWhereItWasUntilTheStep) {
  Object& box = Scenes::Active().Create("Box", {0, 0, 5});
  box.Add<BoxCollider>();
  const auto seen = [] { return Physics::Raycast(kZero, kForward, 10).has_value(); };
  box.SetPosition({10, 0, 5});
  // Without a PhysicsUpdater a query sees the move at once.
  EXPECT_FALSE(seen());

  Object::Create("Physics").Add<PhysicsUpdater>();
  box.SetPosition({0, 0, 5});
  // From here on, moves reach the queries late: the box is back in the ray's path but is not found
  // until the transforms are synced. Below it is moved away and still found, until a physics step
  // has run during the wait.
  EXPECT_FALSE(seen());
  Physics::SyncTransforms();
  EXPECT_TRUE(seen());
  box.SetPosition({10, 0, 5});
  EXPECT_TRUE(seen());
  game.Wait(0.05);
  EXPECT_FALSE(seen());
}

TEST_F(Props, AWarpLetsRaysAndStrangersThroughAndReloadsForThePlayer) {
  const Ref<Object> warp = Object::Create("Warp");
  warp->Add<BoxCollider>().SetTrigger(true);
  warp->Add<DeerWarp>();
  RayHit hit;
  EXPECT_FALSE(PhysicsExtentsion::RaycastAndDraw(kUp * 5, kDown, hit, 10, LayerMask::All()));

  for (const char* tag : {"Civil", ConstantScriptable::Tag_VHitBox}) {
    // Holds in the second round too, which shows that the "Civil" visitor of the first round did
    // not set off the warp.
    EXPECT_TRUE(warp);
    Object& visitor = Object::Create("Visitor");
    visitor.SetTag(tag);
    visitor.Add<SphereCollider>();
    visitor.Add<RigidBody>();
    game.Wait(0.3);
  }
  // The reload destroys the old scene's objects, so the reference turns false although the active
  // scene has the same name as before.
  EXPECT_FALSE(warp);
  EXPECT_EQ(Scenes::Active().Name(), "Test/Props");
}

TEST_F(Props, CreditsAreSortedBetweenTheirOpeningAndClosingLines) {
  Object& list = Object::Create("List");
  for (const char* name : {"z", "y", "d", "b", "c", "a"}) list.AddChild(name);
  WakeTogether([&] {
    CreditsSort& sort = list.Add<CreditsSort>();
    sort.targetParent = list;
    sort.startIndex = 2;
  });
  std::string order;
  for (const Ref<Object>& line : list.Children()) order += line->Name();
  // With a startIndex of 2, "z" and "y" stay in front. The last line, "a", stays at the end
  // although it would sort first, and "d", "b", "c" between them become "b", "c", "d".
  EXPECT_EQ(order, "zybcda");
}

TEST_F(Props, TheMapMarkerLiesBetweenItsReferencePointsAndTurnsWithTheView) {
  Scene& scene = Scenes::Active();
  scene.Create("Camera", kZero, Euler(0, 90, 0)).Add<Camera>();
  Object& map = scene.Create("Map");
  UiRect& marker = AddRect(map, "Marker");
  WakeTogether([&] {
    DeerMapPosition& position = marker.object.Add<DeerMapPosition>();
    position.world00 = scene.Create("Corner", {-10, 0, -30});
    position.world11 = scene.Create("Corner", {30, 5, 10});
    position.canvas00 = AddRect(map, "Corner", {.position = {100, 0}});
    position.canvas11 = AddRect(map, "Corner", {.position = {200, 200}});
  });
  game.Wait(0.1);
  // On x the origin lies 10 / 40 = 0.25 of the way from -10 to 30, which gives 100 + 0.25 * 100 =
  // 125. On z it lies 30 / 40 = 0.75 of the way from -30 to 10, which gives 0.75 * 200 = 150 on
  // the map's y. The corners' heights play no part.
  EXPECT_TRUE(Near(marker.object.LocalPosition(), {125, 150, 0}));  // With no player, the origin.
  // A view turned 90 degrees to the right turns the marker by -90, which reads as 270.
  EXPECT_NEAR(marker.object.LocalEulerAngles().z, 270, 0.1f);
}

TEST_F(Props, AnyInputButTheLeftStickPutsOffThePromotionalVideo) {
  PVTimeChecker& timer = Object::Create("Timer").Add<PVTimeChecker>();
  timer.pvRemainingTimeText = timer.object.Add<Text>();
  game.Do("pad LeftStick 1 0");
  game.Wait(10.5);
  // The stick did not restart the count: 60 - 10.5 leaves 49.5, shown as 50.
  EXPECT_EQ(timer.pvRemainingTimeText->text, "50");
  for (const char* input : {"key Q", "pad RightStick 1 0"}) {
    // Lets the count fall below 60 again, so that a restart can be seen.
    game.Wait(2);
    game.Do(input);
    EXPECT_EQ(timer.pvRemainingTimeText->text, "60") << input;
  }
}

TEST_F(Props, TheFollowerClosesAThirdOfTheGapEachFrameAtItsOwnHeight) {
  Object& target = Object::Create("Target");
  Object& follower = Scenes::Active().Create("Follower", {0, 5, -10});
  WakeTogether([&] { follower.Add<CameraFollow>().target = target; });
  target.SetPosition({9, 3, 0});
  for (int frame = 1; frame <= 3; ++frame) {
    game.RunFrame();
    // The gap of 9 shrinks to 6, 4 and 2.67, so x becomes 3, 5 and 6.33. The share is taken per
    // frame and does not depend on the frame's length. Height 5 and depth -10 are the offset the
    // follower began with.
    const float gap = 9 * std::pow(2.f / 3, static_cast<float>(frame));
    EXPECT_TRUE(Near(follower.Position(), {9 - gap, 5, -10})) << frame;
  }
}

TEST_F(Props, TheStepperStopsAtItsGoalAndTheWheelTurnsBackwards) {
  Move2& stepper = Object::Create("Stepper").Add<Move2>();
  for (const char* key : {"key A", "key A", "wait 2"}) game.Do(key);
  // Two presses of A move the goal 1 each along x; D takes one step back.
  EXPECT_TRUE(Near(stepper.object.Position(), {2, 0, 0})) << "it does not overshoot";
  for (const char* key : {"key D", "wait 1"}) game.Do(key);
  EXPECT_TRUE(Near(stepper.object.Position(), {1, 0, 0}));

  BucketWheelRotation& wheel = Object::Create("Wheel").Add<BucketWheelRotation>();
  wheel.speed = 2;
  game.Wait(1);
  EXPECT_NEAR(wheel.angle, -50, 0.5f);
  // The angle must also be the object's real rotation about x, not just a number that is counted.
  EXPECT_TRUE(Near(wheel.object.Forward(), Euler(wheel.angle, 0, 0) * kForward));
}

TEST_F(Props, OnlyThePCFlagSwitchesThingsOnThisPlatform) {
  for (const bool pc : {false, true}) {
    Object& holder = Object::Create("Holder");
    Object& console = Object::Create("Console Only");
    Object& playStation = Object::Create("PlayStation Only");
    WakeTogether([&] {
      ActiveBehaviour& behaviour = holder.Add<ActiveBehaviour>();
      behaviour.behaviour = holder.Add<AutoRotate>();
      behaviour.PC = pc;
      console.Add<ActivePlatform>().PC = pc;
      // The opposite of the PC flag: asking for PlayStation switches the object off here, and not
      // asking leaves it on, so the three checks below can expect the same value.
      playStation.Add<PlayStationSetActive>().activePS = !pc;
    });
    game.RunFrame();
    EXPECT_EQ(holder.Get<AutoRotate>()->Enabled(), pc);
    EXPECT_EQ(console.ActiveSelf(), pc);
    EXPECT_EQ(playStation.ActiveSelf(), pc);
  }
}

}  // namespace
}  // namespace vandrel
