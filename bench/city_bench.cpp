#include <GLES3/gl3.h>

#include <fstream>

#include "benchmark.h"
#include "content/actors/enemies/civilian.h"
#include "content/scenes/city/layout.h"
#include "drive/driver.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/rendering.h"
#include "framework/ui/settings/settings_manager.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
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

/// The most memory that the process has held since it last cleared the mark, in megabytes; 0 where it cannot tell.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

const Benchmark kStart("city start", [] {
  const double milliseconds = Milliseconds([] {
    Driver driver;
    DrawFrame(driver);
  });
  Report("start to the title's first frame", milliseconds / 1000, "s", "1");
});

// A quarter of a minute of the level A fight, drawn ten times a second at the finest level.
const Benchmark kMemory("city memory", [] {
  // Forgets what earlier benchmarks held: the mark restarts at what is in use now.
  std::ofstream("/proc/self/clear_refs") << "5";
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  VandrelManager::Instance()->IsNoDamage = true;
  EnemyManager::Instance()->EnemySpawn(DisasterLevel::A);
  for (int frame = 0; frame < 15 * 60; ++frame) {
    if (frame % 6 == 0) driver.host.DrawNextFrame();
    driver.RunFrame();
  }
  Report("peak memory of a run of the city", PeakMegabytes(), "MB", "400");
});

const Benchmark kLoad("city load", [] {
  Driver driver;
  const double milliseconds = Milliseconds([&] {
    Scenes::Load("City Future");
    driver.RunFrame();
  });
  Report("load of the city", milliseconds / 1000, "s", "2");
});

// What the city's thirty townspeople add to its load: as many more, made in the loaded city.
const Benchmark kTownspeople("city townspeople", [] {
  constexpr int kPeople = 30;
  Driver driver({.scene = "City Future"});
  driver.RunFrame();
  Object& goal = Scenes::Active().Create("Bench Waypoint", {0, 0, 20});
  const double milliseconds = Milliseconds([&] {
    for (int i = 0; i < kPeople; ++i) {
      AddStroller(i % 2 ? EnemyType::CivilMale : EnemyType::CivilFemale, {i - kPeople / 2.0f, 0, 0}, goal);
    }
    driver.RunFrame();
  });
  Report("thirty more townspeople in the loaded city", milliseconds / 1000, "s", "0.3");
});

/// The most that one view costs, looking along each road from its middle, at eye height, each way: where the water
/// is out of view, and where it is in view and doubles the picture.
struct StreetViews {
  DrawStats dry, mirrored;
};

StreetViews MostFromAnyStreet(Driver& driver) {
  driver.Wait(1);
  Quality().level = 1;
  DrawFrame(driver);  // The first one also draws the map.
  StreetViews most;
  for (const City::Road& road : City::Roads()) {
    const Vec3 eye = (road.from + road.to) / 2 + kUp * kEyeHeight;
    for (Vec3 way : {kForward, kRight, kBack, kLeft}) {
      driver.Do(fmt::format("view {} {} {} {} {} {}", eye.x, eye.y, eye.z, eye.x + way.x, eye.y, eye.z + way.z));
      DrawFrame(driver);
      const Ref<WaterReflection> water = WaterReflection::Instance();
      DrawStats& worst = water && water->LastDrawnFrame() == Time::FrameCount() ? most.mirrored : most.dry;
      worst = {std::max(worst.draws, Rendering::Stats().draws),
               std::max(worst.triangles, Rendering::Stats().triangles)};
    }
  }
  return most;
}

void ReportStreets(const StreetViews& most, const std::string& where) {
  Report(fmt::format("most draws from any street{}", where), most.dry.draws, "", "300");
  Report(fmt::format("most triangles from any street{}", where), most.dry.triangles, "", "120000");
  Report(fmt::format("most draws from any street{}, the water in view", where), most.mirrored.draws, "", "300");
  Report(fmt::format("most triangles from any street{}, the water in view", where), most.mirrored.triangles, "",
         "120000");
}

const Benchmark kStreets("city streets", [] {
  Driver driver({.scene = "City Future", .size = {320, 180}});
  ReportStreets(MostFromAnyStreet(driver), "");
});

const Benchmark kFutureStreets("future streets", [] {
  Driver driver({.scene = "City Future", .size = {320, 180}});
  EraManager::ArrivingEra() = EraType::Future;
  driver.Do("load \"City Future\"");
  ReportStreets(MostFromAnyStreet(driver), " of the future");
});

const Benchmark kFrameRate("city frame rate", [] {
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  const auto measure = [&](const std::string& what, const char* budget) {
    DrawFrame(driver);
    const double milliseconds = Milliseconds([&] {
      for (int frame = 0; frame < kTimedFrames; ++frame) DrawFrame(driver);
    });
    Report(fmt::format("the plaza at 1280 x 720, {}", what), kTimedFrames * 1000 / milliseconds, "frames/s", budget);
  };
  // Off screen, the finest level is anti-aliased even without a graphics card.
  Quality() = {.level = 0};
  measure("quality level 0, anti-aliased", "");
  // The next level's shadows and no anti-aliasing, with the world drawn at full size.
  Quality() = {.level = 1};
  measure("quality level 1 at full size", "35");
  // As the settings screen sets them, with the world drawn smaller.
  for (auto [level, budget] : {std::pair{1, "35"}, {2, "35"}, {3, "60"}}) {
    SettingsManager::SetResolution(level);
    measure(fmt::format("quality level {} at {:.0f}% size", level, Quality().renderScale * 100), budget);
  }
});

}  // namespace
}  // namespace vandrel
