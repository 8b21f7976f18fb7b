#pragma once

#include "content/audio/synth/tone.h"

namespace vandrel {

// Layers that many sounds are made of.

/// The body of a blow: a tone that drops to a third of `frequency`.
inline Tone Thump(double frequency, float seconds) {
  return Sine({frequency, frequency / 2, frequency / 2.6, frequency / 3}, seconds).Drive(1.5);
}

/// The first instant of a blow.
inline Tone Snap(double frequency, float seconds = 0.04f) { return Noise(seconds).Band(frequency, 1).Attack(0.0005f); }

/// Air rushing past, brightest at `peak`.
inline Tone Whoosh(double peak, float seconds) {
  return Noise(seconds).Band({peak / 4, peak, peak / 3}, 2.5).Swell(0.4);
}

/// Struck metal.
inline Tone Clang(double frequency, float seconds) { return Sine(frequency, seconds).Fm(2.76, 2); }

/// A small, clear bell.
inline Tone Chime(double frequency, float seconds) { return Sine(frequency, seconds).Fm(3, 0.7); }

/// A blast that starts as bright as `frequency` and dulls to a rumble.
inline Tone Blast(double frequency, float seconds) {
  return Noise(seconds).Low({frequency, frequency / 5, frequency / 12, frequency / 25});
}

/// Falling pieces, which ring at about `frequency`.
inline Tone Debris(double frequency, float seconds) {
  return Crackle({500, 120, 30}, seconds).Band(frequency, 3).Decay(seconds / 2);
}

}  // namespace vandrel
