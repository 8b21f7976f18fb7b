/*
 * Turns a Tone into samples. Tone::AddTo creates a ToneRenderer for each repeat, levels what it
 * renders and mixes it in. The renderer's constructor lays out the pitch of every block in
 * advance, so that a loop can be fitted to whole cycles; Pass then runs each sample through
 * Oscillate, Shape and the envelope. Filters carry their state from one pass to the next, while
 * noise and phase start afresh.
 */
#include <stdexcept>

#include "content/audio/synth/mixdown.h"
#include "content/audio/synth/tone.h"
#include "engine/core/random.h"

namespace vandrel {
namespace {

/// Pitch, filters and envelope move on once in this many samples, which divides a hundredth of a second.
constexpr int kBlock = 21;
constexpr float kTurn = 2 * kPi;

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Resonator {
 public:
  void Tune(float frequency, float resonance) {
    // The clamp keeps the tangent finite, as it shoots up towards half the sample rate. Tune
    // leaves the filter's state alone, so a sweep does not click.
    const float g = std::tan(kPi * Clamp(frequency, 10, kSampleRate * 0.45f) / kSampleRate);
    damping = 1 / resonance;
    a1 = 1 / (1 + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
  }

  // Advances the state by one sample, and Band and High go through it too. Call just one of the
  // three per sample on the same filter.
  float Low(float input) {
    const float difference = input - lowState;
    band = a1 * bandState + a2 * difference;
    const float low = lowState + a2 * bandState + a3 * difference;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return low;
  }
  float Band(float input) {
    Low(input);
    // Scaling by the damping makes the gain 1 at the centre whatever the resonance, so a narrow
    // band does not get louder.
    return band * damping;
  }
  float High(float input) {
    const float low = Low(input);
    return input - low - band * damping;
  }

 private:
  float damping = 1, a1 = 0, a2 = 0, a3 = 0;
  float band = 0, bandState = 0, lowState = 0;
};

/// The three lowest resonances of a man's mouth.
Vec3 Formants(char vowel) {
  switch (vowel) {
    case 'a':
      return {760, 1220, 2600};
    case 'e':
      return {560, 1850, 2550};
    case 'i':
      return {300, 2250, 3000};
    case 'o':
      return {500, 840, 2450};
    case 'u':
      return {320, 780, 2300};
    case 'r':
      return {490, 1350, 1700};
    case 'm':
      return {240, 520, 1300};
  }
  // Comes up when a tone is rendered, not when Cry is called.
  throw std::invalid_argument(fmt::format("'{}' is not a vowel", vowel));
}

/// What rounds off a jump in a wave, so that it does not alias.
float Smoothing(float phase, float step) {
  // Reaches one sample to either side of the jump. In a saw with step 0.1, phase 0.05 gives -0.9 +
  // 0.25 = -0.65, and the jump itself passes through 0.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float SawAt(float phase, float step) { return 2 * phase - 1 - Smoothing(phase, step); }

// Cuts towards zero, so it needs input that is not negative. It takes a double because cycles grow
// through the whole tone.
float Fraction(double cycles) { return static_cast<float>(cycles - static_cast<int64_t>(cycles)); }

/// Works out one sounding of a tone.
class ToneRenderer {
 public:
  ToneRenderer(const Tone& tone, float seconds, float semitones, uint64_t seed)
      : tone(tone), steady(tone.seconds == kSteady), seconds(seconds), seed(seed), steps(FrameAt(seconds) / kBlock) {
    // A seed of its own, so that the drift does not follow the same draws as the noise in Pass.
    RandomSource random(seed + 1);
    float drift = 0;
    double total = 0;
    for (size_t block = 0; block < steps.size(); ++block) {
      const float progress = Progress(block);
      // Each block keeps nine tenths of the last drift, so the pitch wanders instead of jumping.
      // With evenly spread draws it typically strays about 1, which makes roughness read as
      // semitones.
      drift = 0.9f * drift + 0.75f * random.Range(-1, 1);
      const float offset = semitones + tone.bend * progress * progress + tone.roughness * drift +
                           tone.vibrato.depth * std::sin(Angle(tone.vibrato, progress));
      total += steps[block] = tone.pitch.At(progress) * std::exp2(offset / 12) / kSampleRate;
    }
    // A loop must hold a whole number of cycles.
    const double fit = steady ? std::max(1.0, std::round(total * kBlock)) / (total * kBlock) : 1;
    for (double& step : steps) step *= fit;
  }

  std::vector<float> Render() {
    if (steady) Pass();  // Leaves the filters as the end of the loop does.
    return Pass();
  }

 private:
  float Progress(size_t block) const { return static_cast<float>(block) / steps.size(); }

  float Angle(Tone::Wobble wobble, float progress) const {
    // In a loop the wobble must also end where it began: 5.3 turns a second over 2 seconds makes
    // 10.6, rounded to 11.
    return kTurn * progress * (steady ? std::round(wobble.rate * seconds) : wobble.rate * seconds);
  }

  float Envelope(float progress) const {
    const float time = progress * seconds;
    const float flutter = 1 - tone.tremolo.depth * (0.5f - 0.5f * std::cos(Angle(tone.tremolo, progress)));
    if (steady) return flutter;
    // Attack, decay and release must be above 0, since time is divided by them. For a one-second
    // tone with default times, halfway gives exp(-0.5 / 0.25), about 0.14, with attack and release
    // both fully open.
    return flutter * SmoothStep(0, 1, time / tone.attack) * Lerp(tone.sustain, 1, std::exp(-time / tone.decay)) *
           SmoothStep(0, 1, (seconds - time) / tone.release);
  }

  void Tune(float progress) {
    if (tone.low.frequency.IsSet()) low.Tune(tone.low.frequency.At(progress), tone.low.resonance);
    if (tone.band.frequency.IsSet()) band.Tune(tone.band.frequency.At(progress), tone.band.resonance);
    if (tone.high.frequency.IsSet()) high.Tune(tone.high.frequency.At(progress), tone.high.resonance);
    // Has to return before the next line, where the size less 1 would wrap round for an empty
    // text.
    if (tone.vowels.empty()) return;
    const float place = progress * (tone.vowels.size() - 1);
    const Vec3 formants =
        Lerp(Formants(tone.vowels[FloorToInt(place)]), Formants(tone.vowels[CeilToInt(place)]), Fraction(place));
    // Halfway through "mieu" the place is 1.5, between i and e, so the lowest resonance is 430 Hz;
    // a throat of 0.75 raises it to about 573.
    for (int i = 0; i < 3; ++i) mouth[i].Tune(formants[i] / tone.throat, 5.f + 2 * i);
  }

  float Oscillate(float step, float level) {
    // The offset keeps a modulated phase above zero.
    const float shift =
        tone.fm.depth == 0 ? 0 : 8 + tone.fm.depth * level * std::sin(kTurn * Fraction(cycles * tone.fm.rate)) / kTurn;
    const float phase = Fraction(cycles + shift);
    switch (tone.wave) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
      case Wave::Square:
        // The difference of two saws half a cycle apart is -1 and then 1, and each keeps its
        // rounded jump.
        return SawAt(phase, step) - SawAt(Fraction(phase + 0.5), step);
      case Wave::Pulse:
        // A quarter cycle apart they give -0.5 for three quarters and 1.5 for the rest, which
        // averages 0.
        return SawAt(phase, step) - SawAt(Fraction(phase + 0.25), step);
      case Wave::Saw:
        return SawAt(phase, step);
      case Wave::Noise:
        return noise.Range(-1, 1);
      case Wave::Crackle:
        // The step is the pitch divided by the sample rate, so as a chance per sample it gives
        // about that many ticks a second.
        return noise.Chance(step) ? noise.Range(-1, 1) : 0;
    }
    return 0;
  }

  float Shape(float sample) {
    if (tone.breath > 0) sample += tone.breath * noise.Range(-2, 2);
    // Breath is added before this so that it takes on the vowel. Between two neighbouring
    // resonances their outputs are in opposite phase, so the middle one is subtracted to keep them
    // from cancelling.
    if (!tone.vowels.empty()) sample = mouth[0].Band(sample) - mouth[1].Band(sample) + 0.6f * mouth[2].Band(sample);
    // Comes before the filters, so that they can trim the overtones it adds. With drive 3, a
    // sample of 0.5 becomes 1.5 / 2.5 = 0.6, and no input reaches 1.
    if (tone.drive > 0) sample = sample * tone.drive / (1 + std::abs(sample * tone.drive));
    if (tone.low.frequency.IsSet()) sample = low.Low(sample);
    if (tone.band.frequency.IsSet()) sample = band.Band(sample);
    if (tone.high.frequency.IsSet()) sample = high.High(sample);
    return sample;
  }

  std::vector<float> Pass() {
    // Whole blocks only, so a tone can end up to 20 samples short, and one shorter than a block
    // yields nothing.
    std::vector<float> samples(steps.size() * kBlock);
    // Both passes of a loop must draw the same noise, or the filters left by the first would not
    // match the start of the second.
    noise = RandomSource(seed);
    cycles = 0;
    float level = Envelope(0);
    for (size_t block = 0; block < steps.size(); ++block) {
      Tune(Progress(block));
      // The level climbs in a straight line to the next block's envelope, which avoids an audible
      // step every 21 samples.
      const float rise = (Envelope(Progress(block + 1)) - level) / kBlock;
      for (int i = 0; i < kBlock; ++i, level += rise, cycles += steps[block]) {
        samples[block * kBlock + i] = level * Shape(Oscillate(static_cast<float>(steps[block]), level));
      }
    }
    return samples;
  }

  const Tone& tone;
  const bool steady;
  const float seconds;
  const uint64_t seed;
  /// Cycles per sample in each block.
  std::vector<double> steps;
  double cycles = 0;
  RandomSource noise;
  Resonator low, band, high, mouth[3];
};

}  // namespace

void Tone::AddTo(std::vector<float>& samples, float loopSeconds) const {
  for (int i = 0; i < repeats; ++i) {
    const float semitones = notes.IsSet() ? notes.points[i] : i * repeatSemitones;
    const int first = FrameAt(start + i * repeatInterval);
    // Depends on start, length and repeat alone, so a recipe sounds the same each time it is
    // rendered, and repeats differ in their noise.
    const uint64_t seed = first + 7919 * FrameAt(seconds) + i;
    const std::vector<float> own =
        ToneRenderer(*this, seconds == kSteady ? loopSeconds : seconds, semitones, seed).Render();
    // Every repeat is levelled by its own loudness before gain and fade apply: with a fade of 0.5
    // the third has a quarter of the first one's loudness. PeakLoudness has a floor above 0, so a
    // silent one is harmless.
    const float factor = gain * std::pow(repeatFade, static_cast<float>(i)) / PeakLoudness(own);
    for (size_t n = 0; n < own.size() && first + n < samples.size(); ++n) samples[first + n] += own[n] * factor;
  }
}

}  // namespace vandrel
