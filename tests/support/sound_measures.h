#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace vandrel {

/// One channel of interleaved samples.
inline std::vector<float> Channel(const std::vector<float>& samples, int index, int channels = 2) {
  std::vector<float> channel;
  for (size_t i = index; i < samples.size(); i += channels) channel.push_back(samples[i]);
  return channel;
}

inline float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = Max(peak, std::abs(sample));
  return peak;
}

/// From the start to the last sample that is not silent.
inline float SoundingSeconds(const std::vector<float>& samples) {
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < 0.01f) --end;
  return static_cast<float>(end) / kSampleRate;
}

/// Of a simple tone, in Hz.
inline float Frequency(const std::vector<float>& samples) {
  int rises = 0;
  bool high = false;
  for (float sample : samples) {
    if (std::abs(sample) < 0.01f) continue;
    rises += sample > 0 && !high;
    high = sample > 0;
  }
  return rises / SoundingSeconds(samples);
}

}  // namespace vandrel
