/*
 * Keeps a sound as a function with a fixed frame count, and runs that function anew on each
 * request for samples, storing no result.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/resources.h"

namespace vandrel {

// At least one frame is kept, so the length is above zero; 0.5 seconds makes 22050 frames.
AudioClip::AudioClip(std::string name, double seconds, int channels, Synthesis synthesis)
    : name(std::move(name)),
      frames(std::max(1, static_cast<int>(std::lround(seconds * kSampleRate)))),
      channels(channels),
      synthesis(std::move(synthesis)) {}

AudioClipPtr AudioClip::At(std::string_view path) {
  if (AudioClipPtr clip = Resources::Load<AudioClip>(path)) return clip;
  throw std::out_of_range(fmt::format("there is no sound \"{}\"", path));
}

std::vector<float> AudioClip::Samples() const {
  std::vector<float> samples = synthesis();
  samples.resize(static_cast<size_t>(frames) * channels);
  return samples;
}

}  // namespace vandrel
