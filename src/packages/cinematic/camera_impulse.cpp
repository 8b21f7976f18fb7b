/*
 * Ages the running shakes at `BeforeSteps` and drops those whose time is up. `Offset` sums what
 * remains of them without advancing any, so reading it twice gives the same jolt.
 */
#include "packages/cinematic/camera_impulse.h"

#include "engine/core/phase.h"
#include "engine/core/process_state.h"

namespace vandrel::CameraImpulses {
namespace {

struct Shakes {
  struct Running {
    CameraImpulse impulse;
    float age = 0;
  };

  Shakes() {
    AtPhase(Phase::BeforeSteps).Add([this] {
      for (Running& shake : running) shake.age += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
      std::erase_if(running, [](const Running& shake) { return shake.age >= shake.impulse.seconds; });
    });
  }

  std::vector<Running> running;
  bool ignoreTimeScale = false;
};

}  // namespace

void Add(const CameraImpulse& impulse) {
  // Without a positive length, `Offset` could divide by zero.
  if (impulse.seconds > 0) ProcessState<Shakes>().running.push_back({impulse});
}

void SetIgnoreTimeScale(bool ignore) { ProcessState<Shakes>().ignoreTimeScale = ignore; }

Vec3 Offset() {
  // The sideways swing is slower and smaller, so that the path never repeats.
  constexpr float kSideways = 0.71f;
  Vec3 offset;
  for (const auto& [impulse, age] : ProcessState<Shakes>().running) {
    const float left = 1 - age / impulse.seconds;
    const float phase = 2 * kPi * impulse.frequency * age;
    // The fade is squared: halfway through, a strength of 0.3 swings 0.3 * 0.5 * 0.5 = 0.075 at
    // most up and down.
    offset += Vec3(std::sin(phase * kSideways) * kSideways, -std::sin(phase), 0) * impulse.strength * left * left;
  }
  return offset;
}

}  // namespace vandrel::CameraImpulses
