/*
 * Renders a score into interleaved stereo. RenderScore takes each note's samples from NoteBank and
 * adds them to a left, a right and a shared echo buffer. It then reverberates both sides, folds
 * the tail over the start and levels the result. The echo has to be added before the fold, or its
 * tail would miss the start of the loop.
 */
#include "content/audio/music/sequencer.h"

#include <map>

#include "content/audio/synth/mixdown.h"
#include "engine/core/math.h"

namespace vandrel {
namespace {

constexpr float kMusicDecibels = -17;
constexpr float kRoomSeconds = 1.6f;
/// Time for the last notes and their echoes to die away.
constexpr float kTailSeconds = 4;

/// The samples of each different note, of which a tune has far fewer than it has notes.
class NoteBank {
 public:
  const std::vector<float>& Samples(const ScoreNote& note) {
    const Instrument& instrument = *note.instrument;
    const Tones tones = instrument.play(NoteFrequency(note.pitch), static_cast<float>(note.seconds));
    const float seconds = std::ranges::max(tones, {}, &Tone::End).End();
    // The key holds the ringing time in whole milliseconds, so 0.5001 s and 0.5004 s share an
    // entry. Gain stays out of it because MixInto applies that per note.
    std::vector<float>& samples = made[{instrument.name, note.pitch, RoundToInt(seconds * 1000)}];
    if (samples.empty()) {
      samples.resize(FrameAt(seconds));
      for (const Tone& tone : tones) tone.AddTo(samples);
      const float gain = DecibelsToGain(instrument.decibels) / PeakLoudness(samples);
      for (float& sample : samples) sample *= gain;
    }
    return samples;
  }

 private:
  std::map<std::tuple<std::string_view, int, int>, std::vector<float>> made;
};

// `first` must not exceed the size of the mix, as the unsigned subtraction would wrap.
void MixInto(std::vector<float>& mix, int first, const std::vector<float>& samples, float gain) {
  const size_t count = std::min(samples.size(), mix.size() - first);
  for (size_t i = 0; i < count; ++i) mix[first + i] += samples[i] * gain;
}

}  // namespace

std::vector<float> RenderScore(const Score& score) {
  std::vector<float> room(FrameAt(score.seconds + kTailSeconds));
  std::vector<float> sides[2] = {room, room};
  NoteBank bank;
  for (const ScoreNote& note : score.notes) {
    const std::vector<float>& samples = bank.Samples(note);
    const int first = FrameAt(note.start);
    // The squares of the two gains add up to 2, so power does not change with pan: 0.5 gives 0.71
    // left and 1.22 right.
    MixInto(sides[0], first, samples, note.gain * std::sqrt(1 - note.instrument->pan));
    MixInto(sides[1], first, samples, note.gain * std::sqrt(1 + note.instrument->pan));
    MixInto(room, first, samples, note.gain * note.instrument->room);
  }

  const int frames = FrameAt(score.seconds);
  for (int side : {0, 1}) {
    AddReverberation(sides[side], room, kRoomSeconds, side);
    WrapAround(sides[side], frames);
  }
  // One gain from the mean of both sides keeps their balance.
  const float gain = DecibelsToGain(kMusicDecibels) * 2 / (MeanLoudness(sides[0]) + MeanLoudness(sides[1]));
  std::vector<float> mix(2 * frames);
  for (int i = 0; i < 2 * frames; ++i) mix[i] = sides[i % 2][i / 2];
  Limit(mix, gain);
  return mix;
}

}  // namespace vandrel
