/*
 * Measures and finishes the samples of one channel: loudness for balancing, echoes, the join of a
 * loop and a soft ceiling. Both loudness functions run the samples through a fresh WeightedPower,
 * and PeakLoudness and the reverberation share DelayLine as their memory of past samples. Apart
 * from the two measurements and the unit conversions, the functions change their vector in place.
 */
#include "content/audio/synth/mixdown.h"

#include "engine/core/math.h"

namespace vandrel {
namespace {

// Serves twice: as a floor that lets callers divide by a loudness, and as a tiny offset that keeps
// decaying filters out of subnormal numbers.
constexpr float kFaintest = 1e-6f;

/// The square of each sample in turn, once the deepest bass is taken out and the treble raised.
class WeightedPower {
 public:
  float operator()(float sample) {
    bass += (sample + kFaintest - bass) * kBassRate;
    middle += (sample + kFaintest - middle) * kMiddleRate;
    // Subtracting the two running averages leaves what lies above roughly 60 and 1500 Hz. High
    // treble thus counts up to 1.8 times, about 5 dB more.
    const float weighted = sample - bass + 0.8f * (sample - middle);
    return weighted * weighted;
  }

 private:
  static constexpr float kBassRate = 2 * kPi * 60 / kSampleRate;
  static constexpr float kMiddleRate = 2 * kPi * 1500 / kSampleRate;
  float bass = 0;
  float middle = 0;
};

class DelayLine {
 public:
  explicit DelayLine(size_t length) : samples(length) {}

  size_t Length() const { return samples.size(); }
  // The slot about to be overwritten, so it must be read before Push to get the full delay.
  float Oldest() const { return samples[next]; }
  void Push(float sample) {
    samples[next] = sample;
    if (++next == samples.size()) next = 0;
  }

 private:
  std::vector<float> samples;
  size_t next = 0;
};

}  // namespace

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }

float PeakLoudness(const std::vector<float>& samples) {
  WeightedPower weigh;
  DelayLine window(kSampleRate / 20);
  double sum = 0;
  double most = 0;
  for (float sample : samples) {
    const float power = weigh(sample);
    // A running sum: the new power enters and the one leaving the window goes out. The window
    // starts as silence and is always divided by its full length, so a steady burst a quarter as
    // long measures half its own level.
    sum += power - window.Oldest();
    window.Push(power);
    most = std::max(most, sum);
  }
  return Max(kFaintest, std::sqrt(most / window.Length()));
}

float MeanLoudness(const std::vector<float>& samples) {
  WeightedPower weigh;
  double sum = 0;
  for (float sample : samples) sum += weigh(sample);
  // Needs at least one sample, since it divides by their number.
  return Max(kFaintest, std::sqrt(sum / samples.size()));
}

void AddReverberation(std::vector<float>& mix, const std::vector<float>& source, float seconds, int side) {
  constexpr float kBrightness = 0.45f;
  constexpr float kScatter = 0.6f;
  constexpr float kLevel = 0.3f;
  struct Echo {
    DelayLine line;
    float feedback;
    float dulled = 0;
  };
  // Delays in samples, with no common factor, so that the echoes do not line up into a pitch.
  const int spread = side * 38;
  std::vector<Echo> echoes;
  for (int delay : {1229, 1433, 1669, 1907, 2161}) {
    // Sets the loss per trip so that it adds up to 60 dB after `seconds`. A delay of a tenth of
    // that time loses 6 dB, a factor of about 0.5, on each of ten trips.
    echoes.push_back({DelayLine(delay + spread), DecibelsToGain(-60.f * delay / (seconds * kSampleRate))});
  }
  DelayLine scatterers[] = {DelayLine(211 + spread), DelayLine(557 + spread)};

  for (size_t i = 0; i < mix.size(); ++i) {
    float room = 0;
    for (Echo& echo : echoes) {
      // The small constant keeps a dying echo from reaching the slow, subnormal numbers.
      echo.dulled += (echo.line.Oldest() + kFaintest - echo.dulled) * kBrightness;
      echo.line.Push(source[i] + echo.dulled * echo.feedback);
      room += echo.dulled;
    }
    for (DelayLine& line : scatterers) {
      // An all-pass step: it smears the echoes in time and leaves the balance of frequencies
      // alone, because the same kScatter is used in both lines.
      const float fed = room + line.Oldest() * kScatter;
      room = line.Oldest() - fed * kScatter;
      line.Push(fed);
    }
    mix[i] += room * kLevel;
  }
}

void WrapAround(std::vector<float>& samples, int frames) {
  // Must come before the resize, which drops the tail. With 100 frames, samples 130 and 230 both
  // land on 30; `frames` must be above 0.
  for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  samples.resize(frames);
}

void Limit(std::vector<float>& samples, float gain) {
  constexpr float kKnee = 0.6f;
  constexpr float kHeadroom = 0.35f;
  for (float& sample : samples) {
    sample *= gain;
    const float excess = std::abs(sample) - kKnee;
    // The curve leaves the knee without a corner and levels off at 0.6 + 0.35 = 0.95. A sample of
    // 1 has an excess of 0.4 and comes out near 0.885.
    if (excess > 0) sample = std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
  }
}

}  // namespace vandrel
