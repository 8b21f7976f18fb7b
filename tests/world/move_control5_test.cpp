/*
 * Plays a legged walker through real key input and checks the height and place that MoveControl5
 * gives its own object. In the WalkerTest cases that object is a separate "Steering" one: the rig
 * is switched off, so the legs stay where the fixture puts them and the heights can be worked out.
 * The last case loads a whole scene and checks just the direction walked and the camera's side.
 */
#include "world/walker/move_control5.h"

#include "engine/physics/rigid_body.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

constexpr float kGround = 1;

class WalkerTest : public testing::Test {
 protected:
  WalkerTest() {
    game.Wait(0.2);
    game.Do("mouse 640 360");
    Object& body = Scenes::Active().Create("Walker", {0, kGround + 2, 40});
    body.Add<RigidBody>().SetKinematic(true);
    rig = body.Add<LegRig>();
    for (int i = 0; i < 4; ++i) {
      RigLeg& leg = rig->legs.emplace_back();
      leg.foot = body.AddChild("Foot");
      leg.docked = true;
      // Each foot rests one unit out, at 0, 90, 180 or 270 degrees, at y = 1 + 2 - 2 = kGround, so
      // expected heights can be counted from kGround.
      leg.position = leg.bestTarget = body.Position() + AngleAxis(90.f * i, kUp) * kRight + kDown * 2;
    }
    // The legs are placed by hand here.
    rig->SetEnabled(false);
    Object& steering = Scenes::Active().Create("Steering", body.Position());
    focus = steering.Add<InputFocus>();
    focus->grab = true;
    walker = steering.Add<MoveControl5>();
    walker->legRig = rig;
    // The 9 marks this motor: the test recognises the swap into rig->verticalMotor by it.
    walker->jumpMotor = LegMotor{.maxSpeed = 9};
    game.RunFrame();
  }

  float Height() const { return walker->object.Position().y; }

  PlayThrough game{{.scene = "Test/Battlefield"}};
  Ref<LegRig> rig;
  Ref<InputFocus> focus;
  Ref<MoveControl5> walker;
};

TEST_F(WalkerTest, HoldingJumpCrouchesAndLettingGoLeapsForASecond) {
  game.Wait(0.1);
  EXPECT_NEAR(Height(), kGround + walker->height, 1e-3f);
  EXPECT_TRUE(Near(rig->targetPosition, walker->object.Position()));
  const float normalSpeed = rig->verticalMotor.maxSpeed;

  game.Do("key space down");
  game.Wait(0.3);
  EXPECT_NEAR(Height(), kGround + 0.8f * walker->height, 1e-3f);
  game.Do("key space up");
  game.Wait(0.3);
  EXPECT_TRUE(walker->jumpInProgress);
  EXPECT_NEAR(Height(), kGround + 2 * walker->height, 1e-3f);
  EXPECT_EQ(rig->verticalMotor.maxSpeed, 9);
  // By now 1.1 s have passed since the key went up, just over the second that a leap lasts.
  game.Wait(0.8);
  EXPECT_FALSE(walker->jumpInProgress);
  EXPECT_EQ(rig->verticalMotor.maxSpeed, normalSpeed);
  EXPECT_NEAR(Height(), kGround + walker->height, 1e-3f);
}

TEST_F(WalkerTest, AStandingWalkerIgnoresSmallDriftsAndOneWithoutFocusStands) {
  walker->quantCenter = true;
  game.Wait(0.1);
  const Vec3 standing = walker->object.Position();
  // The drifts add up: 0.3 is ignored, but 0.3 + 0.4 = 0.7 passes the quantum, and the walker then
  // takes up the whole 0.7 rather than the last 0.4.
  rig->object.SetPosition(rig->object.Position() + kRight * 0.3f);
  game.Wait(0.1);
  EXPECT_TRUE(Near(walker->object.Position(), standing)) << "within the quantum";
  rig->object.SetPosition(rig->object.Position() + kRight * 0.4f);
  game.Wait(0.1);
  EXPECT_NEAR(walker->object.Position().x, standing.x + 0.7f, 1e-3f);

  walker->quantCenter = false;
  focus->grab = false;
  const Vec3 before = walker->object.Position();
  game.Do("key W down");
  game.Do("key space down");
  game.Wait(0.3);
  EXPECT_TRUE(Near(walker->object.Position(), before)) << "no move and no crouch";
  // W is still held from before, so once focus returns the walker moves without a new key press.
  focus->grab = true;
  game.Do("key space up");
  game.Wait(0.3);
  // Forward is the rig's local x: the stick's y moves it along x, within the top speed.
  EXPECT_GT(walker->object.Position().x, before.x);
  EXPECT_LE(walker->object.Position().x - rig->Center().x, walker->speed + 1e-3f);
  game.Do("key W up");
}

}  // namespace
}  // namespace vandrel

namespace vandrel {
namespace {

TEST(WalkerScene, TheSixLeggedWalkerWalksWhereItFacesWithTheCameraBehind) {
  PlayThrough game({.scene = "Test/Walker"});
  game.Do("mouse 640 360");
  game.Wait(0.5);
  const Object& walker = *FindNamed("Walker");
  const Vec3 start = walker.Position(), ahead = walker.Right();
  game.Do("key W down");
  game.Wait(2);
  game.Do("key W up");
  EXPECT_GT(glm::dot(walker.Position() - start, ahead), 2.5f);
  const Vec3 camera = FindNamed("Camera")->Position();
  EXPECT_LT(glm::dot(camera - walker.Position(), walker.Right()), 0) << "the camera follows behind";
}

}  // namespace
}  // namespace vandrel
