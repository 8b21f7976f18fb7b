/*
 * Checks how a brain component moves a real camera to the pose of the virtual camera with the
 * highest priority. The tests cover blending, keeping a subject in sight past walls and under a
 * ceiling, and impulses that shake the view. Several set the time scale to 0 first, so what moves
 * there must run on unscaled time.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/cinematic/virtual_camera.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class CinematicTest : public EngineTest {
 protected:
  // The camera's own pose, kUp with a field of view of 60, must come back once the brain is
  // disabled.
  Camera& camera = Make<Camera>(kUp);
  CameraBrain& brain = camera.object.Add<CameraBrain>();
  VirtualCamera& wide = Make<VirtualCamera>({0, 0, -10});
};

TEST_F(CinematicTest, BlendsToTheHighestPriorityAndGivesTheCameraBack) {
  Time::SetScale(0);
  RunFrames();
  EXPECT_TRUE(Near(camera.object.Position(), {0, 0, -10}));
  auto& close = Make<VirtualCamera>({0, 0, -2});
  close.priority = 11;
  close.fieldOfView = 30;
  RunSeconds(0.3);
  // After 0.3 seconds the blend is halfway: z between -10 and -2 is -6, and the field of view
  // between 60 and 30 is 45.
  EXPECT_TRUE(Near(camera.object.Position(), {0, 0, -6}));
  EXPECT_NEAR(camera.fieldOfView, 45, 0.01f);

  close.SetEnabled(false);
  brain.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(camera.object.Position(), kUp);
  EXPECT_EQ(camera.fieldOfView, 60);
}

TEST_F(CinematicTest, StaysInFrontOfAWallEvenOneThatTheSubjectTouches) {
  wide.keepInSight = Object::Create("Subject");
  Object& wall = Object::Create("Wall");
  // The box is 1 deep and shifted back by 0.5, so its front face lies exactly at the wall object's
  // z.
  wall.Add<BoxCollider>(Vec3(9, 9, 1), kBack * 0.5f);
  for (const float face : {-4.f, -0.1f}) {
    wall.SetPosition({0, 0, face});
    RunFrames();
    // The camera keeps 0.3 in front of the face: -4 gives -3.7. For -0.1 that would be 0.2, past
    // the subject, so 0 is the limit.
    EXPECT_NEAR(camera.object.Position().z, Min(face + 0.3f, 0), 0.05f);
  }
}

TEST_F(CinematicTest, PressedAgainstAWallItRisesToLookDownOnTheSubjectAsFarAsTheCeilingLets) {
  Time::SetScale(0);
  Object& subject = Object::Create("Subject");
  wide.keepInSight = subject;
  // The wall leaves just 0.1 behind the subject, so a distance of 2 can be kept only by going up.
  wide.clearance.nearest = 2;
  Object& wall = Object::Create("Wall");
  wall.SetPosition({0, 0, -0.1f});
  wall.Add<BoxCollider>(Vec3(9, 9, 1), kBack * 0.5f);
  RunFrames();
  const Vec3 eye = camera.object.Position();
  EXPECT_GT(eye.z, -0.1f) << "on the subject's side of the wall";
  EXPECT_NEAR(Distance(eye, subject.Position()), 2, 0.05f) << "not inside the subject";
  EXPECT_TRUE(Near(camera.object.Forward(), Normalized(subject.Position() - eye), 0.01f)) << "looking at it";

  Object& ceiling = Object::Create("Ceiling");
  ceiling.SetPosition(kUp);
  // Shifted up by half its height, the box has its underside at y 1. The eye must stay below that
  // by the clearance radius.
  ceiling.Add<BoxCollider>(Vec3(9, 1, 9), kUp * 0.5f);
  RunFrames();
  EXPECT_LT(camera.object.Position().y, 1 - wide.clearance.radius + 0.01f);

  ceiling.Destroy();
  wall.Destroy();
  RunSeconds(2);
  EXPECT_TRUE(Near(camera.object.Position(), {0, 0, -10}, 0.05f)) << "back where it was, once the wall is gone";
  EXPECT_TRUE(Near(camera.object.Forward(), kForward, 0.01f));
}

TEST_F(CinematicTest, AnImpulseDiesAwayEvenInAPauseWhenToldTo) {
  Time::SetScale(0);
  // Time stands still here, so the impulse could not fade on scaled time.
  CameraImpulses::SetIgnoreTimeScale(true);
  Make<ImpulseSource>().GenerateImpulse();
  RunFrames();
  EXPECT_GT(Distance(camera.object.Position(), wide.object.Position()), 0.1f);
  RunSeconds(0.5);
  EXPECT_TRUE(Near(camera.object.Position(), wide.object.Position()));
}

}  // namespace
}  // namespace vandrel
