/*
 * Times whole frames of the engine on an offscreen host, with the launch hooks off. The crowd's
 * figure is wall-clock time, so it depends on the machine. The deer's figures count frames of a
 * fixed length instead, so they are in simulated time.
 */
#include "benchmark.h"
#include "content/actors/person.h"
#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/host/offscreen_host.h"
#include "packages/animal/animal_controller.h"
#include "packages/animal/animal_hooks.h"

namespace vandrel {
namespace {

/// 200 walkers over a city's 300 m, with the viewpoint in the middle.
double CrowdFrameMilliseconds(float detailDistance) {
  constexpr int kFrames = 600;
  OffscreenHost host;
  Application application(host, {.runLaunchHooks = false});
  for (int i = 0; i < 200; ++i) {
    // Fifteen walkers to a row, 20 m apart: walker 0 stands at x -140, z -140, and walker 199
    // (column 4, row 13) at x -60, z 120.
    Object& person = Scenes::Active().Create("Person", {20.f * (i % 15 - 7), 0, 20.f * (i / 15 - 7)});
    Animator& animator = *Biped(person, PersonLook(i % 8)).animator;
    animator.SetFloat("Speed", 2);
    animator.detailDistance = detailDistance;
  }
  Animator::SetViewpoint(kZero);
  const auto run = [&] {
    for (int frame = 0; frame < kFrames; ++frame) host.RunFrame(application, 1.0 / 60);
  };
  // Only the frames are timed, since the crowd is already made.
  return Milliseconds(run) / kFrames;
}

const Benchmark kCrowd("animation", [] {
  Report("200 walkers, every pose in every frame", CrowdFrameMilliseconds(kInfinity), "ms a frame");
  Report("200 walkers, detail to 30 m", CrowdFrameMilliseconds(30), "ms a frame");
});

/// In simulated time, from pushing the stick to what is on the screen.
const Benchmark kDeerResponse("deer response", [] {
  constexpr float kNoticeable = 0.05f;
  for (const int fps : {30, 60, 144}) {
    OffscreenHost host;
    Application application(host, {.firstScene = "Test/Street", .runLaunchHooks = false});
    const Ref<AnimalController> deer = Find<AnimalController>();
    // The stick is held before the first frame runs, so the count starts with the push.
    AnimalHooks::Current().moveStick = [] { return Vec2(0, 1); };
    int answered = 0;
    for (int frame = 1; frame <= 4 * fps; ++frame) {
      host.RunFrame(application, 1.0 / fps);
      // Zero means no answer yet, so only the first frame past the threshold is kept.
      if (answered == 0 && deer->object.Position().z > kNoticeable) answered = frame;
    }
    // An answer in frame 6 at 60 fps gives 1000 * 6 / 60 = 100 ms.
    Report(fmt::format("Deer at {} fps: time to move 5 cm", fps), 1000.0 * answered / fps, "ms", "150");
    Report(fmt::format("Deer at {} fps: 4 s over kerb, stairs and ramp", fps), deer->object.Position().z, "m");
  }
});

}  // namespace
}  // namespace vandrel
