/*
 * Puts a six-legged rig on flat ground and checks its stepping: docked feet stay where they are
 * while the body walks, and after a fall all legs find the ground again.
 */
#include "packages/legs/leg_rig.h"

#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class LegRigTest : public EngineTest {
 protected:
  LegRigTest() {
    Scenes::Active().Create("Ground", kDown * 0.5f).Add<BoxCollider>(Vec3(100, 1, 100));
    WakeTogether([this] {
      rig = Make<LegRig>(kUp);
      for (int i = 0; i < 6; ++i) {
        Object& hip = rig->object.AddChild("Hip", kZero, AngleAxis(60.f * i, kUp));
        // Knee and foot offsets add up to 1 down and 1.2 out. With the rig at y 1 the feet start
        // on the ground, 60 degrees apart.
        rig->legs.emplace_back().foot = hip.AddChild("Knee", {0, 0.5f, 0.8f}).AddChild("Foot", {0, -1.5f, 0.4f});
      }
    });
  }

  Ref<LegRig> rig;
};

TEST_F(LegRigTest, WalksToItsTargetWithoutSlidingItsFeet) {
  rig->targetPosition = {8, 1, 0};
  for (int frame = 0; frame < 240; ++frame) {
    // A copy, so `position` and `docked` keep last frame's values, while `foot` still refers to
    // the live object. A foot docked in both frames must not have moved.
    const RigLeg before = rig->legs[0];
    RunFrames();
    if (before.docked && rig->legs[0].docked) {
      ASSERT_TRUE(Near(before.foot->Position(), before.position, 0.01f));
    }
    ASSERT_GE(std::ranges::count_if(rig->legs, &RigLeg::docked), 2);
  }
  EXPECT_TRUE(Near(rig->Center(), rig->targetPosition, 0.05f));
}

TEST_F(LegRigTest, FallsWithNothingInReachAndLandsOnItsFeet) {
  // The feet hang 4 above the ground here, out of reach of any dock.
  rig->object.SetPosition(kUp * 5);
  rig->verticalMotor.maxAcceleration = 80;
  RunSeconds(0.3);
  EXPECT_EQ(std::ranges::count_if(rig->legs, &RigLeg::docked), 0);
  RunSeconds(3);
  EXPECT_EQ(std::ranges::count_if(rig->legs, &RigLeg::docked), 6);
  EXPECT_TRUE(Near(rig->Center(), kUp, 0.05f));
}

}  // namespace
}  // namespace vandrel
