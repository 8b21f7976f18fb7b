#pragma once

#include <cstdint>

namespace vandrel {

/// The clocks, in seconds. Game time follows the time scale; real time does not.
namespace Time {

/// The length of a physics step in game time.
inline constexpr float kStep = 0.02f;
/// The most that one frame counts for.
inline constexpr float kLongestFrame = 0.1f;

/// Game time since the last frame; `kStep` inside a physics step.
float Delta();
/// Real time since the last frame, at most `kLongestFrame`.
float UnscaledDelta();
/// Game time since launch; inside a physics step, the time of that step.
float Now();
/// Real time from launch to the start of this frame.
float Real();
/// Game time since the active scene was loaded.
float SinceSceneLoad();

float Scale();
/// Takes effect from the next frame, except that 0 also cancels this frame's remaining physics steps.
void SetScale(float scale);

int64_t FrameCount();
int64_t StepCount();
bool InPhysicsStep();
/// How far this frame lies past the last physics step, in 0..1 of a step.
float StepFraction();

}  // namespace Time
}  // namespace vandrel
