#include "content/audio/synth/mixdown.h"

#include <numeric>

#include "engine/core/math.h"

namespace vandrel {
namespace {

constexpr float kFaintest = 1e-6f;

/// The square of each sample once the deepest bass is taken out and the treble raised.
std::vector<float> WeightedPower(std::vector<float> samples) {
  constexpr float kBassRate = 2 * kPi * 60 / kSampleRate;
  constexpr float kMiddleRate = 2 * kPi * 1500 / kSampleRate;
  float bass = 0;
  float middle = 0;
  for (float& sample : samples) {
    bass += (sample + kFaintest - bass) * kBassRate;
    middle += (sample + kFaintest - middle) * kMiddleRate;
    const float weighted = sample - bass + 0.8f * (sample - middle);
    sample = weighted * weighted;
  }
  return samples;
}

}  // namespace

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }

float PeakLoudness(const std::vector<float>& samples) {
  constexpr size_t kWindow = kSampleRate / 20;
  const std::vector<float> power = WeightedPower(samples);
  double sum = 0;
  double most = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    sum += power[i] - (i >= kWindow ? power[i - kWindow] : 0);
    most = std::max(most, sum);
  }
  return Max(kFaintest, std::sqrt(most / kWindow));
}

float MeanLoudness(const std::vector<float>& samples) {
  const std::vector<float> power = WeightedPower(samples);
  return Max(kFaintest, std::sqrt(std::accumulate(power.begin(), power.end(), 0.0) / power.size()));
}

std::vector<float> Reverberation(const std::vector<float>& samples, float seconds, int side) {
  // Delays in samples, with no common factor, so that the echoes do not line up into a pitch.
  constexpr int kEchoDelays[] = {1229, 1433, 1669, 1907, 2161};
  constexpr int kScatterDelays[] = {211, 557};
  constexpr float kBrightness = 0.45f;
  constexpr float kScatter = 0.6f;
  constexpr float kLevel = 0.3f;
  const size_t spread = side * 38;

  std::vector<float> room(samples.size());
  std::vector<float> line(samples.size());
  for (size_t delay : kEchoDelays) {
    delay += spread;
    const float feedback = DecibelsToGain(-60.f * delay / (seconds * kSampleRate));
    float echo = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      // The small constant keeps a dying echo from reaching the slow, subnormal numbers.
      echo += ((i >= delay ? line[i - delay] : 0) + kFaintest - echo) * kBrightness;
      line[i] = samples[i] + echo * feedback;
      room[i] += echo * kLevel;
    }
  }
  for (size_t delay : kScatterDelays) {
    delay += spread;
    for (size_t i = 0; i < room.size(); ++i) {
      const float earlier = i >= delay ? line[i - delay] : 0;
      line[i] = room[i] + earlier * kScatter;
      room[i] = earlier - line[i] * kScatter;
    }
  }
  return room;
}

void WrapAround(std::vector<float>& samples, int frames) {
  for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  samples.resize(frames);
}

void Limit(std::vector<float>& samples, float gain) {
  constexpr float kKnee = 0.6f;
  constexpr float kHeadroom = 0.35f;
  for (float& sample : samples) {
    sample *= gain;
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
  }
}

}  // namespace vandrel
