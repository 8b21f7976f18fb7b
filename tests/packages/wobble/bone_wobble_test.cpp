/*
 * Rocks an object that also turns by itself and checks both the tilt and the final heading.
 */
#include "packages/wobble/bone_wobble.h"

#include "support/engine_test.h"

namespace vandrel {
namespace {

using BoneWobbleTest = EngineTest;

TEST_F(BoneWobbleTest, RocksWithinItsRangeAndNeverDriftsASteeredObject) {
  struct Steering : Component {
    void OnFrame() override { object.Rotate(AngleAxis(1, kUp)); }
  };
  Object& car = Make<Steering>().object;
  auto& wobble = car.Add<BoneWobble>(3, 2);
  float furthest = 0;
  for (int frame = 0; frame < 450; ++frame, RunFrames()) furthest = Max(furthest, Angle(car.Up(), kUp));
  EXPECT_GT(furthest, 1.9f);
  EXPECT_LT(furthest, 2.9f);
  wobble.SetEnabled(false);
  // 450 frames of one degree make a full turn and 90 more, so the car faces right if the rocking
  // left no trace.
  EXPECT_TRUE(Near(car.Forward(), kRight));
}

}  // namespace
}  // namespace vandrel
