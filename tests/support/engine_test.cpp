/*
 * Launches an application for a test, steps it at a fixed frame length and compares its faults
 * with the expected number at the end.
 */
#include "support/engine_test.h"

namespace vandrel {

LogRecorder::LogRecorder() {
  previous = SetLogSink([this](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
  });
}

LogRecorder::~LogRecorder() { SetLogSink(previous); }

int LogRecorder::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

void EngineTest::TearDown() {
  // Ended first, so that faults raised while it shuts down are counted too.
  application.reset();
  EXPECT_EQ(FaultCount(), expectedFaults) << "faults";
}

void EngineTest::Launch(const LaunchOptions& options) {
  // Named with its class, so that an override in a derived fixture does not run between launches.
  if (application) EngineTest::TearDown();
  application = std::make_unique<Application>(host, options);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) host.RunFrame(*application, 1 / fps);
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("{} is not within {} of {}", actual, tolerance, expected);
}

}  // namespace vandrel
