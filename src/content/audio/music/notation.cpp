#include "content/audio/music/notation.h"

#include "engine/storage/data.h"

namespace vandrel {
namespace {

constexpr int kOctave = 12;

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

const Quality kQualities[] = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}},
};

/// Takes a letter, with its sharp or flat, off the front of `text` and answers how many semitones above C it is.
std::optional<int> TakePitchClass(std::string_view& text, std::string_view letters) {
  const size_t place = text.empty() || text[0] == ' ' ? std::string_view::npos : letters.find(text[0]);
  if (place == std::string_view::npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  text.remove_prefix(std::abs(accidental));
  return static_cast<int>(place) + accidental;
}

int FirstFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    const size_t first = piece.find_first_not_of(" \r");
    if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(" \r") + 1 - first));
  }
  return pieces;
}

int ParseNote(std::string_view name) {
  std::string_view octave = name;
  const std::optional<int> pitchClass = TakePitchClass(octave, "c d ef g a b");
  if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
    throw DataError(fmt::format("\"{}\" is not a note", name));
  }
  return (octave[0] - '0' + 1) * kOctave + *pitchClass;
}

Chord::Chord(std::string_view symbol) {
  std::string_view suffix = symbol;
  const std::optional<int> pitchClass = TakePitchClass(suffix, "C D EF G A B");
  const auto* quality = std::ranges::find(kQualities, suffix, &Quality::suffix);
  if (!pitchClass || quality == std::end(kQualities)) throw DataError(fmt::format("\"{}\" is not a chord", symbol));
  root = *pitchClass;
  intervals = quality->intervals;
}

std::vector<int> Chord::Voicing(int lowest) const {
  std::vector<int> notes;
  for (int interval : intervals) notes.push_back(FirstFrom(lowest, root + interval));
  return notes;
}

int Chord::Degree(int degree, int lowest) const {
  const int seventh = intervals.size() > 3 ? intervals[3] : 10;
  const int scale[] = {0, 2, intervals[1], 5, intervals[2], 9, seventh, kOctave};
  return FirstFrom(lowest, root) + scale[degree - 1];
}

}  // namespace vandrel
