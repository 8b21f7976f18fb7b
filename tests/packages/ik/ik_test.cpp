/*
 * Builds a small skeleton of bare objects and checks three solvers that bend it: a chain reaching
 * for a point, a whole body with hands and feet, and a head that turns to look. Each test places
 * the shared target, runs frames and compares bone positions or the head's yaw.
 */
#include "packages/ik/chain_ik.h"
#include "packages/ik/full_body_ik.h"
#include "packages/ik/head_tracking.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class IkTest : public EngineTest {
 protected:
  /// Three joints hanging from `parent`; answers the last.
  static Object& Limb(Object& parent, Vec3 at, float half) {
    return parent.AddChild("Top", at).AddChild("Middle", kDown * half).AddChild("End", kDown * half);
  }

  Object& body = Object::Create("Body");
  Object& hips = body.AddChild("Hips", kUp);
  Object& spine = hips.AddChild("Spine", kUp * 0.1f);
  Object& head = spine.AddChild("Head", kUp * 0.6f);
  Object& target = Object::Create("Target");
};

TEST_F(IkTest, AChainReachesItsTargetAndStraightensWhenDisabled) {
  auto& chain = body.Add<ChainIK>();
  Object& tip = head.AddChild("Tip", kUp * 0.6f);
  // Listed from root to tip. The target is about 0.86 from the hips and the chain is 1.3 long, so
  // it can be reached.
  chain.bones = {hips, spine, head, tip};
  chain.target = target;
  target.SetPosition({0.7f, 1.4f, 0.3f});
  RunFrames(2);
  EXPECT_TRUE(Near(tip.Position(), target.Position(), 0.02f));
  chain.SetEnabled(false);
  RunFrames();
  // The untouched pose: 1 + 0.1 + 0.6 + 0.6 = 2.3 straight up.
  EXPECT_TRUE(Near(tip.Position(), {0, 2.3f, 0}));
}

TEST_F(IkTest, TheBodyLeansForWhatTheArmsCannotReachAndTheFeetStay) {
  auto& ik = body.Add<FullBodyIK>();
  ik.hips = hips;
  ik.spine = spine;
  // The first hand has no target. The second arm is 0.6 long, but its target is about 1.04 from
  // the shoulder, so the body has to lean.
  ik.hands = {{{Limb(spine, {-0.2f, 0.5f, 0}, 0.3f)}, {Limb(spine, {0.2f, 0.5f, 0}, 0.3f), target}}};
  ik.feet = {Limb(hips, kLeft * 0.1f, 0.5f), Limb(hips, kRight * 0.1f, 0.5f)};
  target.SetPosition({0.2f, 1.3f, 1});
  RunFrames(5);
  EXPECT_TRUE(Near(ik.hands[1].bone->Position(), target.Position(), 0.03f));
  EXPECT_TRUE(Near(ik.feet[0]->Position(), kLeft * 0.1f, 0.01f));
}

TEST_F(IkTest, TheHeadFollowsWithinItsLimit) {
  auto& look = body.Add<HeadTracking>();
  look.bones = {{spine, 0.3f}, {head, 0.7f}};
  look.Target = target;
  // A bearing of 40 is followed, -100 is held at -70, and 170 is too far behind, so the head faces
  // forward again, as it does when inactive.
  const struct {
    float bearing;
    bool active;
    float yaw;
  } cases[] = {{40, true, 40}, {-100, true, -70}, {170, true, 0}, {40, false, 0}};
  for (const auto& test : cases) {
    target.SetPosition(head.Position() + AngleAxis(test.bearing, kUp) * kForward * 9);
    look.active = test.active;
    RunSeconds(2);
    EXPECT_NEAR(Yaw(head.Forward()), test.yaw, 0.5f) << test.bearing;
  }
}

}  // namespace
}  // namespace vandrel
