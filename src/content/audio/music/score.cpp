#include "content/audio/music/score.h"

#include <charconv>

#include "content/audio/music/notation.h"
#include "engine/storage/assets.h"

namespace vandrel {
namespace {

using Words = std::vector<std::string>;

constexpr float kSoftHit = 0.5f;
/// Each note of a chord, so that chords stay behind the melody.
constexpr float kChordNote = 0.3f;

/// What one instrument plays in a section. It repeats until the section ends.
struct Line {
  const Instrument* instrument = nullptr;
  int transpose = 0;
  float gain = 1;
  std::vector<Words> bars;
};

struct Section {
  /// By bar; a bar's chords share it evenly.
  std::vector<std::vector<Chord>> chords;
  /// By the words before the colon, without the volume.
  std::map<std::string, Line> lines;
  int transpose = 0;
};

double Number(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  if (error != std::errc() || end != word.end()) throw DataError(fmt::format("\"{}\" is not a number", word));
  return number;
}

std::string ScorePath(const std::string& name) { return "scores/" + name + ".txt"; }

/// A bar's steps: its words or, in a pattern of one-character steps, its characters.
Words Steps(const std::string& bar) {
  Words steps = SplitTrimmed(bar, ' ');
  if (bar.find_first_not_of("xo.-12345678") == std::string::npos) {
    steps.clear();
    for (char step : bar) steps.emplace_back(1, step);
  }
  size_t rest = steps.size();
  while (rest % 2 == 0) rest /= 2;
  if (rest != 1 && rest != 3) throw DataError(fmt::format("the bar \"{}\" has {} steps", bar, steps.size()));
  return steps;
}

class ScoreReader {
 public:
  void Read(std::string_view text) {
    for (const std::string& line : SplitTrimmed(text, '\n')) {
      try {
        if (!line.starts_with('#')) ReadLine(line);
      } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", line, error.what()));
      }
    }
  }

  Score Finish() {
    Require(!order.empty(), "nothing is played");
    for (const std::string& name : order) {
      const Section& section = Named(sections, name);
      Require(!section.chords.empty(), "a section has no chords");
      for (const auto& [key, line] : section.lines) Perform(section, line);
      score.seconds += section.chords.size() * BarSeconds();
    }
    return std::move(score);
  }

 private:
  template <class T>
  static T& Named(std::map<std::string, T>& table, const std::string& name) {
    if (!table.contains(name)) throw DataError(fmt::format("there is no \"{}\"", name));
    return table[name];
  }

  double BarSeconds() const { return beats * 60 / tempo; }

  void ReadLine(const std::string& line) {
    const Words halves = SplitTrimmed(line, ':');
    Require(halves.size() == 2, "expected one colon");
    const Words head = SplitTrimmed(halves[0], ' ');
    const std::string& keyword = head[0];
    const std::string& value = halves[1];
    if (keyword == "include") {
      Read(ReadAsset(ScorePath(value)));
    } else if (keyword == "tempo" || keyword == "beats") {
      Require(Number(value) > 0, "it must be above 0");
      (keyword == "tempo" ? tempo : beats) = Number(value);
    } else if (keyword == "swing") {
      swing = Number(value);
    } else if (keyword == "play") {
      order = SplitTrimmed(value, ' ');
    } else if (keyword.starts_with('$')) {
      phrases[keyword] = Bars(value);
    } else if (keyword == "section") {
      const Words words = SplitTrimmed(value, ' ');
      Require(words.size() == 1 || (words.size() == 3 && words[1] == "from"), "expected NAME, or NAME from OTHER");
      current = &(sections[words[0]] = words.size() == 1 ? Section() : Named(sections, words[2]));
    } else {
      Require(current, "this belongs in a section");
      ReadIntoSection(head, value);
    }
  }

  void ReadIntoSection(const Words& head, const std::string& value) {
    if (head[0] == "transpose") {
      current->transpose = static_cast<int>(Number(value));
    } else if (head[0] == "chords") {
      current->chords.clear();
      for (const Words& bar : Bars(value)) current->chords.emplace_back(bar.begin(), bar.end());
    } else {
      Line line{.instrument = FindInstrument(head[0]), .bars = Bars(value)};
      Require(line.instrument, "there is no such instrument");
      std::string key = head[0];
      for (const std::string& option : std::span(head).subspan(1)) {
        if (option.ends_with('%')) {
          line.gain = static_cast<float>(Number(option.substr(0, option.size() - 1)) / 100);
        } else {
          line.transpose = static_cast<int>(Number(option));
          key += option;
        }
      }
      current->lines[key] = std::move(line);
    }
  }

  std::vector<Words> Bars(const std::string& text) {
    std::vector<Words> bars;
    for (const std::string& bar : SplitTrimmed(text, '|')) {
      const std::vector<Words> more = bar.starts_with('$') ? Named(phrases, bar) : std::vector<Words>(1, Steps(bar));
      bars.insert(bars.end(), more.begin(), more.end());
    }
    Require(!bars.empty(), "there are no bars");
    return bars;
  }

  /// When a place in the section, given in bars, is reached. Swing lengthens the first half of each beat.
  double TimeOf(double bars) const {
    double beat;
    const double within = std::modf(bars * beats, &beat);
    return score.seconds + (beat + within + swing * std::min(within, 1 - within)) * 60 / tempo;
  }

  static std::vector<int> Pitches(const std::string& step, const Chord& chord, const Instrument& instrument) {
    if (step == ".") return {};
    if (step == "x" || step == "o") return instrument.isDrum ? std::vector{0} : chord.Voicing(instrument.lowestNote);
    if (step.size() == 1 && step[0] >= '1' && step[0] <= '8')
      return {chord.Degree(step[0] - '0', instrument.lowestNote)};
    return {ParseNote(step)};
  }

  void Perform(const Section& section, const Line& line) {
    if (section.chords.size() % line.bars.size() != 0) {
      throw DataError(fmt::format("{} bars of {} do not fit a section of {}", line.bars.size(), line.instrument->name,
                                  section.chords.size()));
    }
    std::vector<ScoreNote>& notes = score.notes;
    size_t sounding = notes.size();
    for (size_t bar = 0; bar < section.chords.size(); ++bar) {
      const Words& steps = line.bars[bar % line.bars.size()];
      const std::vector<Chord>& chords = section.chords[bar];
      for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != "-") {
          sounding = notes.size();
          const std::vector<int> pitches =
              Pitches(steps[i], chords[i * chords.size() / steps.size()], *line.instrument);
          const float gain = line.gain * (steps[i] == "o" ? kSoftHit : 1) * (pitches.size() > 1 ? kChordNote : 1);
          for (int pitch : pitches) {
            const int played = line.instrument->isDrum ? 0 : pitch + line.transpose + section.transpose;
            notes.push_back({line.instrument, played, TimeOf(bar + 1.0 * i / steps.size()), 0, gain});
          }
        }
        const double end = TimeOf(bar + (i + 1.0) / steps.size());
        for (ScoreNote& note : std::span(notes).subspan(sounding)) note.seconds = end - note.start;
      }
    }
  }

  double tempo = 120;
  double beats = 4;
  double swing = 0;
  std::map<std::string, std::vector<Words>> phrases;
  std::map<std::string, Section> sections;
  Section* current = nullptr;
  Words order;
  Score score;
};

}  // namespace

Score Score::Parse(std::string_view text) {
  ScoreReader reader;
  reader.Read(text);
  return reader.Finish();
}

Score Score::Load(const std::string& name) try {
  return Parse(ReadAsset(ScorePath(name)));
} catch (const DataError& error) {
  throw FatalError(fmt::format("assets/{}: {}", ScorePath(name), error.what()));
}

}  // namespace vandrel
