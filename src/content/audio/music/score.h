#pragma once

#include <string>

#include "content/audio/music/instruments.h"

namespace vandrel {

struct ScoreNote {
  const Instrument* instrument;
  /// The MIDI number; 0 for a drum.
  int pitch;
  double start;
  double seconds;
  float gain;
};

/// A tune that loops, as the notes to play. docs/sound.md describes how one is written.
struct Score {
  /// Throws `DataError` with the line and the reason.
  static Score Parse(std::string_view text);
  /// Reads assets/scores/`name`.txt; a bad one throws `FatalError`.
  static Score Load(const std::string& name);

  double seconds = 0;
  std::vector<ScoreNote> notes;
};

}  // namespace vandrel
