#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vandrel {

// The words that scores are written in. What is malformed throws `DataError`.

/// The pieces of `text` between `separator`s, trimmed, without the empty ones.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

/// The MIDI number of a name such as "c4", "f#5" or "bb3".
int ParseNote(std::string_view name);

class Chord {
 public:
  /// From a symbol such as "C", "F#m" or "Bbmaj7".
  explicit Chord(std::string_view symbol);

  /// All its notes, in the octave from `lowest` up.
  std::vector<int> Voicing(int lowest) const;
  /// The note that is `degree`, 1 to 8, of a scale that fits it, counted from its first root from `lowest` up.
  int Degree(int degree, int lowest) const;

 private:
  int root;
  std::vector<int> intervals;
};

}  // namespace vandrel
