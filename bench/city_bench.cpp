#include <GLES3/gl3.h>

#include "benchmark.h"
#include "content/scenes/city/layout.h"
#include "drive/driver.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/rendering.h"
#include "world/water_reflection.h"

namespace vandrel {
namespace {

constexpr float kEyeHeight = 2.5f;
constexpr int kTimedFrames = 30;

void DrawFrame(Driver& driver) {
  driver.host.DrawNextFrame();
  driver.RunFrame();
  glFinish();
}

const Benchmark kLoad("city load", [] {
  Driver driver;
  const double milliseconds = Milliseconds([&] {
    Scenes::Load("City Future");
    driver.RunFrame();
  });
  Report("load of the city", milliseconds / 1000, "s", "2");
});

const Benchmark kStreets("city streets", [] {
  Driver driver({.scene = "City Future", .size = {320, 180}});
  driver.Wait(1);
  Quality().level = 1;
  DrawFrame(driver);  // The first one also draws the map.
  DrawStats most, mostMirrored;
  for (const City::Road& road : City::Roads()) {
    const Vec3 eye = (road.from + road.to) / 2 + kUp * kEyeHeight;
    for (Vec3 way : {kForward, kRight, kBack, kLeft}) {
      driver.Do(fmt::format("view {} {} {} {} {} {}", eye.x, eye.y, eye.z, eye.x + way.x, eye.y, eye.z + way.z));
      DrawFrame(driver);
      // The water doubles the picture where it is in view.
      const Ref<WaterReflection> water = WaterReflection::Instance();
      DrawStats& worst = water && water->LastDrawnFrame() == Time::FrameCount() ? mostMirrored : most;
      worst = {std::max(worst.draws, Rendering::Stats().draws),
               std::max(worst.triangles, Rendering::Stats().triangles)};
    }
  }
  Report("most draws from any street", most.draws, "", "300");
  Report("most triangles from any street", most.triangles, "", "120000");
  Report("most draws from any street, the water in view", mostMirrored.draws, "", "");
  Report("most triangles from any street, the water in view", mostMirrored.triangles, "", "");
});

const Benchmark kFrameRate("city frame rate", [] {
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  for (auto [level, budget] : {std::pair{0, ""}, {1, "35"}, {2, "35"}, {3, "60"}}) {
    Quality().level = level;
    DrawFrame(driver);
    const double milliseconds = Milliseconds([&] {
      for (int frame = 0; frame < kTimedFrames; ++frame) DrawFrame(driver);
    });
    Report(fmt::format("the plaza at 1280 x 720, quality level {}", level), kTimedFrames * 1000 / milliseconds,
           "frames/s", budget);
  }
});

}  // namespace
}  // namespace vandrel
