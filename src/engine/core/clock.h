#pragma once

#include <cstdint>

namespace vandrel {

/// The state behind `Time`, which only the application advances.
struct Clock {
  double real = 0;
  double game = 0;
  double sceneLoadedAt = 0;
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  int64_t frames = 0;
  int64_t steps = 0;
  bool inStep = false;

  void BeginFrame(double realNow);
  /// Enters the next physics step if one is due; otherwise returns to frame time and answers false.
  bool NextStep();
  double StepTime() const;
  double Now() const { return inStep ? StepTime() : game; }
};

}  // namespace vandrel
