/*
 * Turns a list of tones into a registered mono clip. The recipe works out the clip's length, and
 * Synthesise mixes the tones, adds the echo, wraps a loop and sets the level, in that order.
 */
#include "content/audio/sound_recipe.h"

#include "content/audio/synth/mixdown.h"
#include "engine/core/enum.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

constexpr float kRoomShare = 0.4f;
/// The rest of an echo is too faint to be missed once it has been faded out.
constexpr float kAudibleEcho = 0.7f;
constexpr int kFadeOutFrames = kSampleRate / 100;

/// How long it takes for everything to die away.
float RingingSeconds(const Tones& tones, SoundShape shape) {
  // The loop is the least length: a tone that ends at 0.12 in a loop of 1 with a room of 0.4 gives
  // 1 + 0.4 * 0.7 = 1.28 s.
  float end = shape.loop;
  for (const Tone& tone : tones) end = std::max(end, tone.End());
  return end + shape.room * kAudibleEcho;
}

std::vector<float> Synthesise(const Tones& tones, Loudness loudness, SoundShape shape) {
  std::vector<float> samples(FrameAt(RingingSeconds(tones, shape)));
  for (const Tone& tone : tones) tone.AddTo(samples, shape.loop);
  if (shape.room > 0) {
    std::vector<float> sent = samples;
    for (float& sample : sent) sample *= kRoomShare;
    AddReverberation(samples, sent, shape.room);
    // Counts back from the end, so the very last sample becomes 0. It comes before the wrap so
    // that a folded tail ends without a click.
    for (int i = 0; i < kFadeOutFrames; ++i) samples.rbegin()[i] *= static_cast<float>(i) / kFadeOutFrames;
  }
  if (shape.loop > 0) WrapAround(samples, FrameAt(shape.loop));
  // Dividing by the peak makes `loudness` the level of the whole sound, whatever its layers add up
  // to.
  Limit(samples, DecibelsToGain(ToInt(loudness)) / PeakLoudness(samples));
  return samples;
}

}  // namespace

SoundRecipe::SoundRecipe(std::string_view name, Loudness loudness, std::initializer_list<Tone> tones, SoundShape shape)
    : SoundRecipe(name, loudness, Tones(tones), shape) {}

SoundRecipe::SoundRecipe(std::string_view name, Loudness loudness, Tones tones, SoundShape shape) {
  const std::string path = "Audio/" + std::string(name);
  ResourceRecipe<AudioClip>(path, [=] {
    const float seconds = shape.loop > 0 ? shape.loop : RingingSeconds(tones, shape);
    return AudioClip(path, seconds, 1, [=] { return Synthesise(tones, loudness, shape); });
  });
}

}  // namespace vandrel
