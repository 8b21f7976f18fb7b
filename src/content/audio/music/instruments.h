#pragma once

#include "content/audio/synth/tone.h"

namespace vandrel {

struct Instrument {
  std::string_view name;
  /// The loudness of one note in the mix; a melody's is about 0.
  float decibels;
  /// -1 is left, 1 is right.
  float pan;
  /// How much of it goes to the room.
  float room;
  /// A chord's notes and root are taken from the octave that starts at this note.
  int lowestNote;
  /// The tones of a note of that frequency, held that long.
  Tones (*play)(float frequency, float seconds);
  /// A drum has one sound, whatever the chord and the length.
  bool isDrum = false;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace vandrel
