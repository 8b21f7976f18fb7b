/*
 * Tests rotations, angles, curves, random ranges and parent-child transforms, largely against
 * values worked out by hand. Random rotations are instead converted there and back, and the angle
 * left over is measured.
 */
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

TEST(Math, RotationsAreLeftHandedAndEulerAnglesRoundTrip) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));  // z turns it up, x forward, y right again.
  EXPECT_TRUE(Near(ToEuler(Euler(-30, 200, -10)), {330, 200, 350}));
  RandomSource random;
  for (int i = 0; i < 200; ++i) {
    // Every tenth rotation looks straight up or down, where yaw and roll turn about one axis and
    // the Euler angles aren't unique. That is why rotations are compared and not angles.
    const Quat q = i % 10 ? random.Rotation() : Euler(i % 20 ? 90.f : -90.f, random.Range(0, 360), 40);
    EXPECT_LT(Angle(Euler(ToEuler(q)), q), 0.1f);
    EXPECT_LT(Angle(LookRotation(q * kForward, q * kUp), q), 0.01f);
  }
}

TEST(Math, DegenerateInputsGiveSoundAnswers) {
  EXPECT_EQ(Normalized(Vec3(9e-6f, 0, 0)), kZero);
  EXPECT_EQ(Lerp(kZero, kOne, 7), kOne);
  EXPECT_TRUE(Near(FromToRotation(kUp, kDown) * kUp, kDown));
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  // In a float 360 - 1e-9 rounds to 360, yet the result has to stay below the length.
  EXPECT_LT(Repeat(-1e-9f, 360), 360);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, CurvesAndRandomRangesKeepTheirBounds) {
  const Curve line = Curve::Linear({{0, 0}, {2, 10}, {3, 0}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
  EXPECT_EQ(line.Evaluate(-1) + line.Evaluate(9), 0);
  RandomSource random;
  std::map<int, int> counts;
  for (int i = 0; i < 300; ++i) ++counts[random.Int(-1, 2)];
  // The upper bound is left out: Int(-1, 2) gives -1, 0 or 1.
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts.rbegin()->first, 1);
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildrenFollowAndReparentingKeepsTheirPlace) {
  Object& parent = Scenes::Active().Create("Parent", {10, 0, 0}, Euler(0, 90, 0));
  Object& child = parent.AddChild("Child", {0, 0, 1});
  EXPECT_TRUE(Near(child.Position(), {11, 0, 0}));
  parent.SetLocalScale({-2, 2, 2});
  // The child's offset of 1 along z is doubled and turned onto x: 10 + 2 = 12.
  EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}));
  EXPECT_ANY_THROW(parent.SetParent(child));

  child.SetParent(nullptr);
  // A zero direction leaves the rotation as it was.
  child.LookAlong(kZero);
  EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.Forward(), kRight));
  EXPECT_TRUE(Near(child.LocalScale(), {-2, 2, 2}));
}

}  // namespace
}  // namespace vandrel
