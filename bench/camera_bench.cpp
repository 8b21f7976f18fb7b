#include "benchmark.h"
#include "content/actors/enemies/civilian.h"
#include "drive/driver.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "player/camera/camera_aids.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

// The deer at the kerb of the bus route by the town hall, its back to the road, so that the camera hangs over the road
// and the traffic of the near lane passes between the two, as do townspeople walking along the gutter.
const Benchmark kCover("camera cover", [] {
  constexpr int kFrames = 600, kPeople = 12, kRepeats = 20;
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  VandrelManager::Instance()->IsNoDamage = true;
  driver.Do("warp 6 0.15 35.6");
  Object& ahead = Scenes::Active().Create("Bench Ahead", {6, 0, 200});
  driver.Do("face \"Bench Ahead\"");
  for (int i = 0; i < kPeople; ++i) {
    const float side = i % 2 ? 1 : -1;
    Object& goal = Scenes::Active().Create("Bench Waypoint", {6 - side * 40, 0, 33.6f + (i % 3) * 0.4f});
    AddStroller(i % 2 ? EnemyType::CivilMale : EnemyType::CivilFemale, {6 + side * (4 + i), 0, 33.6f}, goal);
  }
  ahead.Destroy();
  driver.Wait(0.5);
  const Refs<SCCameraCoverTransparent> covers = FindAll<SCCameraCoverTransparent>();
  double milliseconds = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    driver.RunFrame();
    // Once more after the frame's own: the same line, so the same work, without the rest of the frame.
    milliseconds += Milliseconds([&] {
      for (int repeat = 0; repeat < kRepeats; ++repeat) {
        for (const Ref<SCCameraCoverTransparent>& cover : covers) cover->Cover();
      }
    });
  }
  Report("the camera's cover test in a busy street, each frame", milliseconds * 1000 / kFrames / kRepeats, "us", "50");
});

}  // namespace
}  // namespace vandrel
