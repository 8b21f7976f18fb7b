/*
 * Advances the frame and step clocks and answers the Time queries from them. BeginFrame adds to
 * `game`; repeated calls to NextStep then count steps until they have caught up, and the call that
 * returns false also ends `inStep`, which Delta reads.
 */
#include "engine/core/time.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/process_state.h"

namespace vandrel {
namespace {

// A double of its own, because kStep widened from float is slightly less than 0.02 and the
// difference would grow with `steps`.
constexpr double kExactStep = 0.02;
// Keeps rounding in the sum of frame times from putting off a step that is due.
constexpr double kSlack = 1e-7;

Clock& State() { return ProcessState<Clock>(); }

}  // namespace

void Clock::BeginFrame(double realNow) {
  // A 3 s stall counts as 0.1 s, and a clock that runs backwards as 0.
  const double elapsed = std::clamp(realNow - real, 0.0, double{Time::kLongestFrame});
  real = realNow;
  game += elapsed * scale;
  unscaledDelta = static_cast<float>(elapsed);
  delta = static_cast<float>(elapsed * scale);
  ++frames;
}

bool Clock::NextStep() {
  // With `game` at 0.05 and no steps taken, two steps run and 0.01 is left, a StepFraction of 0.5.
  inStep = scale > 0 && StepTime() + kExactStep <= game + kSlack;
  if (inStep) ++steps;
  return inStep;
}

double Clock::StepTime() const { return static_cast<double>(steps) * kExactStep; }

float Time::Delta() { return State().inStep ? kStep : State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
float Time::Now() { return static_cast<float>(State().Now()); }
float Time::Real() { return static_cast<float>(State().real); }
float Time::SinceSceneLoad() { return Max(0, static_cast<float>(State().Now() - State().sceneLoadedAt)); }
float Time::Scale() { return State().scale; }
int64_t Time::FrameCount() { return State().frames; }
int64_t Time::StepCount() { return State().steps; }
bool Time::InPhysicsStep() { return State().inStep; }
float Time::StepFraction() { return Clamp01(static_cast<float>((State().game - State().StepTime()) / kExactStep)); }

void Time::SetScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) return ReportFault(nullptr, fmt::format("refused the time scale {}", scale));
  State().scale = scale;
}

}  // namespace vandrel
