#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

inline constexpr int kSampleRate = 44100;

/// A sound of known length whose samples are worked out only when somebody first hears it, so holding one is free.
/// Data tables name one with a `ResourceRef<AudioClip>`.
class AudioClip {
 public:
  /// Answers interleaved samples in -1..1. It may run on another thread, so it must not touch the game.
  using Synthesis = std::function<std::vector<float>()>;

  /// `channels` is 1 or 2; only a clip of one channel can be placed in space.
  AudioClip(std::string name, double seconds, int channels, Synthesis synthesis);

  /// The clip registered at `path`; throws when there is none.
  static AudioClipPtr At(std::string_view path);

  /// Its resource path, if it has one.
  const std::string& Name() const { return name; }
  float Length() const { return static_cast<float>(frames) / kSampleRate; }
  int Frames() const { return frames; }
  int Channels() const { return channels; }
  /// Runs the synthesis, and cuts or pads its answer to the clip's length.
  std::vector<float> Samples() const;

 private:
  std::string name;
  int frames;
  int channels;
  Synthesis synthesis;
};

}  // namespace vandrel
