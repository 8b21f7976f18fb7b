/*
 * Checks rigid bodies and joints by running a scene for a set time and comparing positions,
 * velocities and angles with values worked out by hand. The expected numbers rest on a physics
 * step of 0.02 s and a gravity of 9.81. The fixture supplies crates that fall and floating ones
 * that keep still until pushed, while EachStep drives what has to act on each step, such as a
 * moving platform.
 */
#include "engine/physics/joint.h"
#include "support/physics_test.h"

namespace vandrel {
namespace {

using BodyTest = PhysicsTest;
using JointTest = PhysicsTest;

// The actions given to it here capture test locals by reference, so it must not step again once
// those are gone.
struct EachStep : Component {
  explicit EachStep(std::function<void()> action) : action(std::move(action)) {}
  void OnPhysicsStep() override { action(); }
  std::function<void()> action;
};

TEST_F(BodyTest, GravityDragAndSpinLimitFollowTheirLaws) {
  RigidBody& falling = Crate(kZero);
  RigidBody& dragged = FloatingCrate({10, 0, 0});
  dragged.drag = 5;
  dragged.SetVelocity({0, 0, 10});
  RigidBody& spun = FloatingCrate({20, 0, 0});
  spun.SetAngularVelocity({0, 50, 0});
  RunSteps(10);
  // Ten steps of 0.02 s at 9.81 give 1.962 m/s. Drag divides the speed by 1 + 5 * 0.02 = 1.1 in
  // each step, and the spin of 50 is cut to the limit of 7.
  EXPECT_TRUE(Near(falling.Velocity(), {0, -1.962f, 0}));
  EXPECT_NEAR(dragged.Velocity().z, 10 / std::pow(1.1f, 10), 1e-3f);
  EXPECT_TRUE(Near(spun.AngularVelocity(), {0, 7, 0}));
}

TEST_F(BodyTest, ForcesOfEachModeAddUpUntilTheNextStep) {
  // A cube of 1 m and 6 kg has an inertia of 1.
  const struct {
    ForceMode mode;
    float speed, spin;
  } cases[] = {{ForceMode::Force, 0.02f, 0.12f},
               {ForceMode::Impulse, 1, 6},
               {ForceMode::Acceleration, 0.12f, 0.12f},
               {ForceMode::VelocityChange, 6, 6}};
  for (const auto& [mode, speed, spin] : cases) {
    RigidBody& body = FloatingCrate(kZero);
    body.SetMass(6);
    // This turn points the body's own +z along the world's +x, so both pushes add up to 6. On 6 kg
    // that makes 6 / 6 * 0.02 = 0.02 as a force, 1 as an impulse, 0.12 as an acceleration and 6 as
    // a velocity change.
    body.SetRotation(Euler(0, 90, 0));
    body.AddForce({3, 0, 0}, mode);
    body.AddRelativeForce({0, 0, 3}, mode);
    body.AddTorque({0, 6, 0}, mode);
    // With three steps, a force that outlived the first one would come out too large.
    RunSteps(3);
    EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 0}));
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, spin, 0}));
    body.object.Destroy();
  }
}

TEST_F(BodyTest, AForceAtAPointTurnsItAboutItsCenterOfMass) {
  RigidBody& body = FloatingCrate(kZero);
  body.SetMass(6);
  body.SetCenterOfMass({0, -1, 0});
  // The arm from the center of mass to the origin is {0, 1, 0}, and {0, 1, 0} x {0, 0, 2} = {2, 0,
  // 0}. With an inertia of 1 that is a spin of 2; the speed is 2 / 6.
  body.AddForceAtPosition({0, 0, 2}, kZero, ForceMode::Impulse);
  RunSteps();
  EXPECT_TRUE(Near(body.AngularVelocity(), {2, 0, 0}));

  body.AddForce({NAN, 0, 0});
  expectedFaults = 1;
  RunSteps();
  EXPECT_TRUE(Near(body.Velocity(), {0, 0, 1 / 3.f}));
}

TEST_F(BodyTest, FrozenAxesAndKinematicBodiesHoldStill) {
  RigidBody& frozen = Crate(kZero);
  frozen.FreezePosition({.y = true});
  frozen.FreezeRotation({.x = true, .z = true});
  RigidBody& kinematic = Crate({10, 0, 0});
  kinematic.SetKinematic(true);
  for (RigidBody* body : {&frozen, &kinematic}) {
    body->AddForce(kOne, ForceMode::VelocityChange);
    body->AddTorque(kOne, ForceMode::VelocityChange);
  }
  RunSteps(5);
  EXPECT_TRUE(Near(frozen.Velocity(), {1, 0, 1}));
  EXPECT_TRUE(Near(frozen.AngularVelocity(), kUp, 0.01f));
  EXPECT_TRUE(Near(kinematic.Position(), {10, 0, 0}));

  // Pushes made while the body was kinematic must not come back now: a kept 1 m/s upwards would
  // nearly cancel the 0.2 m that it falls in ten steps.
  kinematic.SetKinematic(false);
  RunSteps(10);
  EXPECT_LT(kinematic.Position().y, -0.1f);
}

TEST_F(BodyTest, ItSleepsOnItsSupportAndFallsWhenThatGoes) {
  BoxCollider& floor = Floor();
  RigidBody& lower = Crate({0, 1, 0});
  RigidBody& upper = Crate({0, 2.2f, 0});
  RunSeconds(3);
  EXPECT_TRUE(lower.IsSleeping() && upper.IsSleeping());
  EXPECT_NEAR(upper.Position().y, 1.5f, 0.03f);

  // Both crates sleep by now, so the loss of the floor has to wake the upper one too, which rests
  // only on the other crate.
  floor.object.Destroy();
  RunSeconds(1);
  EXPECT_LT(upper.Position().y, -2);
}

TEST_F(BodyTest, FrictionAndBounceComeFromTheColliders) {
  Floor();
  RigidBody& rough = Crate({0, 0.5f, 0});
  RigidBody& smooth = Crate({0, 0.5f, 5});
  smooth.object.Get<Collider>()->SetSurface({.friction = 0});
  for (RigidBody* body : {&rough, &smooth}) body->SetVelocity({3, 0, 0});
  RigidBody& ball = At({0, 0.6f, 10}).Add<RigidBody>();
  ball.object.Add<SphereCollider>().SetSurface({.bounce = 0.8f});
  ball.SetVelocity({0, -5, 0});
  RunSteps(6);
  EXPECT_NEAR(ball.Velocity().y, 3.7f, 0.7f);
  RunSeconds(1);
  EXPECT_NEAR(rough.Velocity().x, 0, 0.01f);
  EXPECT_NEAR(smooth.Velocity().x, 3, 0.01f);
}

TEST_F(BodyTest, AFastBodyStopsAtAThinWall) {
  Box({0, 0, 20}, {20, 20, 0.1f});
  RigidBody& single = FloatingCrate({-3, 0, 0.7f});
  RigidBody& compound = FloatingCrate({3, 0, 0.7f});
  compound.object.AddChild("Knob", {0, 0, -0.6f}).Add<SphereCollider>(0.2f);
  // At 150 m/s a body moves 3 m a step. From z = 0.7 the crates would stand at 18.7 and then at
  // 21.7, on either side of the thin wall without ever overlapping it.
  for (RigidBody* body : {&single, &compound}) body->SetVelocity({0, 0, 150});
  RunSeconds(1);
  for (RigidBody* body : {&single, &compound}) EXPECT_LT(body->Position().z, 20);
}

TEST_F(BodyTest, FramesShowEvenMotionWhileTheTransformIsTurned) {
  // At 144 frames to 50 steps a second, most frames fall between steps. Raw step positions would
  // show jumps of 0.2 m and pauses instead of an even 10 / 144 m.
  fps = 144;
  RigidBody& dynamic = FloatingCrate(kZero);
  dynamic.SetVelocity({10, 0, 0});
  RigidBody& kinematic = Crate({0, 5, 0});
  kinematic.SetKinematic(true);
  kinematic.object.Add<EachStep>([&] { kinematic.MovePosition(kinematic.Position() + Vec3(0.2f, 0, 0)); });
  RunSeconds(0.1);
  for (int frame = 0; frame < 30; ++frame) {
    const float before[] = {dynamic.object.Position().x, kinematic.object.Position().x};
    dynamic.object.Rotate(Euler(0, 1, 0));
    RunFrames();
    EXPECT_NEAR(dynamic.object.Position().x - before[0], 10 / 144.f, 1e-3f);
    EXPECT_NEAR(kinematic.object.Position().x - before[1], 10 / 144.f, 1e-3f);
  }
  EXPECT_NEAR(dynamic.object.EulerAngles().y, 30, 0.1f);
}

TEST_F(BodyTest, AMovingPlatformCarriesWhatSleepsOnIt) {
  BoxCollider& platform = Floor(10);
  platform.object.Add<RigidBody>().SetKinematic(true);
  RigidBody& crate = Crate({0, 0.5f, 0});
  RunSeconds(2);
  platform.object.Add<EachStep>([&] { platform.object.Translate({0.04f, 0, 0}); });
  RunSeconds(2);
  EXPECT_NEAR(crate.Velocity().x, 2, 0.05f);
}

TEST_F(BodyTest, CollidersChangeHandsAsBodiesAndParentsComeAndGo) {
  Floor();
  RigidBody& body = At({0, 3, 0}).Add<RigidBody>();
  BoxCollider& foot = Box({0, 2, 0});
  // The body has no collider of its own, so the foot 1 m below bears it: the foot rests at 0.5 and
  // the body at 1.5.
  foot.object.SetParent(body.object);
  EXPECT_EQ(&foot.BodyObject(), &body.object);
  RunSeconds(2);
  EXPECT_NEAR(body.Position().y, 1.5f, 0.03f);

  foot.object.SetParent(nullptr);
  RunSeconds(1);
  EXPECT_LT(body.Position().y, 0);
  EXPECT_NEAR(foot.object.Position().y, 0.5f, 0.03f);

  foot.object.SetPosition({0, 5, 0});
  RigidBody& own = foot.object.Add<RigidBody>();
  RunSteps(10);
  own.Destroy();
  const Vec3 left = foot.object.Position();
  RunSteps(10);
  EXPECT_LT(left.y, 4.9f);
  EXPECT_EQ(foot.object.Position(), left);
}

TEST_F(BodyTest, LayersAndIgnoredPairsDecideForEachCollider) {
  BoxCollider& floor = Floor();
  Physics::SetLayerContact(3, LayerMask::Of(Layer::Default), LayerContact::TriggersOnly);
  RigidBody& legged = Crate({0, 2, 0});
  Object& leg = legged.object.AddChild("Leg", kDown);
  leg.SetLayer(3);
  // This box passes through the floor because of its own layer, and the crate lands at 0.5. If the
  // leg counted, it would hold the crate up at 1.5.
  leg.Add<BoxCollider>();
  RigidBody& ghost = Crate({5, 2, 0});
  Physics::IgnoreCollision(*ghost.object.Get<Collider>(), floor);
  RunSeconds(2);
  EXPECT_NEAR(legged.Position().y, 0.5f, 0.03f);
  EXPECT_LT(ghost.Position().y, -5);
}

TEST_F(JointTest, ASpringHasItsFullStrength) {
  for (const float strength : {600.f, 15000.f}) {
    RigidBody& weight = Crate(kZero);
    weight.SetMass(70);
    auto& spring = weight.object.Add<SpringJoint>();
    spring.strength = strength;
    spring.damper = 300;
    RunSeconds(4);
    const float stretch = 70 * 9.81f / strength;
    EXPECT_NEAR(-weight.Position().y, stretch, stretch * 0.05f);

    // Without strength the joint must let go, even with its damper still set: free fall covers
    // about 4.9 m in this second.
    spring.strength = 0;
    RunSeconds(1);
    EXPECT_LT(weight.Position().y, -4);
    weight.object.Destroy();
  }
}

TEST_F(JointTest, ABallJointStopsAtItsLimits) {
  // Each torque drives the limb into one stop. Bending has two different ones, 100 degrees to the
  // right and 10 to the left.
  const struct {
    Vec3 torque;
    float degrees;
  } cases[] = {{kRight, 100}, {kLeft, 10}, {kForward, 30}, {kUp, 20}};
  for (const auto& [torque, degrees] : cases) {
    RigidBody& limb = FloatingCrate(kZero);
    limb.angularDrag = 10;
    WakeTogether([&] { limb.object.Add<BallJoint>().limits = {.bend = {-10, 100}, .swing = 30, .twist = 20}; });
    limb.object.Add<EachStep>([&limb, torque = torque] { limb.AddTorque(torque * 4); });
    RunSeconds(2);
    EXPECT_LT(Angle(limb.Rotation(), AngleAxis(degrees, torque)), 3) << degrees;
    limb.object.Destroy();
  }
}

TEST_F(JointTest, AHingeCarriesWhicheverBodyItIsGiven) {
  RigidBody& hand = At(kZero).Add<RigidBody>();
  hand.SetKinematic(true);
  auto& hinge = hand.object.Add<HingeJoint>();
  RigidBody& first = Crate({0, -1, 0});
  hinge.SetConnectedBody(first);
  hand.object.Add<EachStep>([&] { hand.object.Translate({0.1f, 0, 0}); });
  RunSeconds(1);
  EXPECT_TRUE(Near(first.Position(), hand.Position() + kDown, 0.15f));

  // The hinge must free the first body when it takes another: in 0.6 s that one falls about 1.8 m
  // from -1, while the second swings down at a distance of 1.
  RigidBody& second = Crate(hand.Position() + kForward);
  hinge.SetConnectedBody(second);
  RunSeconds(0.6);
  EXPECT_LT(first.Position().y, -2);
  EXPECT_NEAR(Distance(second.Position(), hand.Position()), 1, 0.1f);
  EXPECT_LT(second.Position().y, -0.5f);

  second.object.Destroy();
  RunSteps(2);
}

}  // namespace
}  // namespace vandrel
