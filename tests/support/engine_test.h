#pragma once

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/host/offscreen_host.h"

namespace vandrel {

/// Keeps the log lines written while it exists. Warnings and errors are still printed.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();

  /// How many lines contain `text`.
  int Count(std::string_view text) const;
  std::vector<std::string> lines;

 private:
  LogSink previous;
};

/// A running application with an empty scene and no launch hooks. The test fails on any fault it did not expect.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Launch({.runLaunchHooks = false}); }
  void TearDown() override;

  /// Quits and launches again on the same data directory.
  void Launch(const LaunchOptions& options);
  void RunFrames(int count = 1);
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * fps))); }

  /// A new top-level object with a `T`, which has already woken.
  template <class T>
  T& Make(Vec3 position = kZero) {
    return Scenes::Active().Create("Test object", position).Add<T>();
  }

  LogRecorder log;
  OffscreenHost host;
  std::unique_ptr<Application> application;
  double fps = 60;
  int expectedFaults = 0;
};

/// `EXPECT_TRUE(Near(a, b))`.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace vandrel
