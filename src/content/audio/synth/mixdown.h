#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace vandrel {

// What turns layered tones into a finished clip. Each function works on the samples of one channel.

int FrameAt(double seconds);
float DecibelsToGain(float decibels);

/// The root mean square of its loudest twentieth of a second, weighted as the ear does; never 0.
float PeakLoudness(const std::vector<float>& samples);
/// The same over its whole length.
float MeanLoudness(const std::vector<float>& samples);

/// Adds to `mix` the echoes of `source`, which is as long; they die away in about `seconds`. Each `side`, 0 or 1, has
/// its own.
void AddReverberation(std::vector<float>& mix, const std::vector<float>& source, float seconds, int side = 0);
/// Cuts it to `frames` and adds what was cut off to its start, so that tails carry over the join of a loop.
void WrapAround(std::vector<float>& samples, int frames);
/// Scales it by `gain`, and rounds off any peak that would then clip.
void Limit(std::vector<float>& samples, float gain);

}  // namespace vandrel
