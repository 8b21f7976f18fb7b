#pragma once

#include <string>

#include "content/audio/synth/tone.h"

namespace vandrel {

/// How loud a sound is at its loudest, in dB.
enum class Loudness {
  /// Footsteps and ticks.
  Faint = -27,
  /// The interface, and whatever repeats quickly or runs on.
  Soft = -21,
  Normal = -16,
  /// Explosions and giants.
  Loud = -12,
};

struct SoundShape {
  /// How many seconds it echoes for.
  float room = 0;
  /// The length of a sound that loops; 0 for one that plays once.
  float loop = 0;
};

/// Registers a sound effect as the `AudioClip` "Audio/" + `name`.
///
///     const SoundRecipe kThud("Hits/Thud", Loudness::Normal, {Sine({160, 50}, 0.2), Noise(0.05).Low(900)});
struct SoundRecipe {
  SoundRecipe(std::string_view name, Loudness loudness, std::initializer_list<Tone> tones, SoundShape shape = {});
  SoundRecipe(std::string_view name, Loudness loudness, Tones tones, SoundShape shape = {});
};

}  // namespace vandrel
