/*
 * Walks generated bodies through their gait clips to check that a planted foot does not slide,
 * then carries a head bone off to check that the skin's bounds stretch with it.
 */
#include "content/actors/animals/deer.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/person.h"
#include "content/actors/rig/gait.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

using RigTest = EngineTest;

TEST_F(RigTest, APlantedFootStaysWhereItIsInEveryGait) {
  fps = 240;
  for (const Body& body :
       {Quadruped(Object::Create("Deer"), DeerLook()), Quadruped(Object::Create("Elephant"), ElephantLook()),
        Biped(Object::Create("Person"), PersonLook(1)), Biped(Object::Create("Koala"), KoalaLook())}) {
    for (const Gait& gait : GaitsOf(body.skeleton)) {
      const AnimationClip clip = GaitClip(body.skeleton, gait);
      body.animator->SetFloat("Speed", clip.groundSpeed);
      // The animator gets two frames to take in the new speed before Play restarts the cycle, so
      // that time 0 below is the start of the clip.
      RunFrames(2);
      body.animator->Play("Move");

      // The left hind foot is down from the start of the cycle.
      Bounds footprint;
      // Only the middle of the foot's time on the ground is sampled. For a one-second clip with
      // duty 0.5 that is from 0.05 to 0.4 seconds, clear of landing and lifting.
      for (float time = 0; time < clip.length * gait.duty * 0.8f; time += Time::Delta()) {
        // The body is moved by hand at the clip's ground speed, so the foot stays put only if the
        // clip carries it backward equally fast.
        body.owner.Translate(kForward * clip.groundSpeed * Time::Delta());
        RunFrames();
        if (time > clip.length * gait.duty * 0.1f) footprint.Include(body.Bone("Foot.L").Position());
      }
      EXPECT_LT(Length(footprint.Size()), body.skeleton.LegLength() * 0.06f) << body.skeleton.name << " " << gait.name;
      EXPECT_NEAR(footprint.min.y, body.skeleton.At("Foot.L").y, 0.02f) << body.skeleton.name << " " << gait.name;
    }
  }
}

TEST_F(RigTest, TheSkinFollowsAHeadThatIsCarriedAway) {
  const Body deer = Quadruped(Object::Create("Deer"), DeerLook());
  Object& head = deer.Bone("Head");
  head.SetParent(nullptr);
  head.SetPosition({0, 10, 30});
  RunFrames(5);
  // Exact equality shows that the animator no longer moves the head once it has been detached.
  EXPECT_EQ(head.Position(), Vec3(0, 10, 30));
  EXPECT_TRUE(deer.skin->WorldBounds().Contains(head.Position()));
  EXPECT_TRUE(deer.skin->WorldBounds().Contains(deer.Bone("Hips").Position()));
}

}  // namespace
}  // namespace vandrel
