/*
 * Reads the words of a driver command one after another and turns them into checked values.
 * `Arguments` holds a view of what is left of the line, so the text must outlive it, and each word
 * taken also drops the spaces behind it, which keeps `IsEmpty` exact. Bad input throws
 * `std::invalid_argument` with a message that quotes or names what was wrong.
 */
#include "drive/command.h"

#include <charconv>

#include "engine/core/find.h"

namespace vandrel {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::optional<float> ParseNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "1.5x" is refused. `from_chars` also accepts "inf" and
  // "nan", hence the finite check.
  return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// What is wrong with a word that is written as a number yet is none that the game takes, if it is written so.
std::optional<std::string> BadNumeral(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Tested before the range, so "1e99" is reported as out of range but "1e99x" is simply not a
  // number.
  if (error == std::errc::invalid_argument || word.empty() || end != word.end()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return fmt::format("\"{}\" is out of range", word);
  if (!std::isfinite(number)) return fmt::format("\"{}\" is not a finite number", word);
  return std::nullopt;
}

std::string_view NextWord(std::string_view rest) { return rest.substr(0, rest.find_first_of(kSpaces)); }

}  // namespace

// When only spaces are left the search gives `npos`, and the minimum then clears the rest.
void Arguments::SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(kSpaces), rest.size())); }

bool Arguments::NextIsNumber() const { return ParseNumber(NextWord(rest)).has_value(); }

bool Arguments::NextIsNumeral() const { return NextIsNumber() || BadNumeral(NextWord(rest)); }

std::string Arguments::Word() {
  if (IsEmpty()) throw std::invalid_argument("an argument is missing");
  const bool quoted = rest[0] == '"';
  const size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(kSpaces), rest.size());
  // Only a missing quote gets here, as the end of an unquoted word is capped at the size.
  if (end == rest.npos) throw std::invalid_argument("a closing quote is missing");
  // `quoted` counts as 0 or 1. For `"a b" c` the end is 4: three characters are taken from index
  // 1, and five are dropped, both quotes included.
  const std::string word(rest.substr(quoted, end - quoted));
  rest.remove_prefix(end + quoted);
  SkipSpaces();
  return word;
}

float Arguments::Number() {
  const std::string word = Word();
  if (const auto number = ParseNumber(word)) return *number;
  throw std::invalid_argument(BadNumeral(word).value_or(fmt::format("\"{}\" is not a number", word)));
}

float Arguments::NumberIn(float low, float high, std::string_view what) {
  const float number = Number();
  if (number < low || number > high) {
    throw std::invalid_argument(fmt::format("{} goes from {} to {}, not {}", what, low, high, number));
  }
  return number;
}

// The braces matter: they fix the order of the three reads from left to right, which parentheses
// would not.
Vec3 Arguments::Point() { return Vec3{Number(), Number(), Number()}; }

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw std::invalid_argument("time only runs forward");
  if (seconds > kLongestWait) {
    throw std::invalid_argument(fmt::format("one command runs at most {} seconds", kLongestWait));
  }
  return seconds;
}

bool Arguments::IsDown() {
  const std::string word = Word();
  if (word != "down" && word != "up") throw std::invalid_argument(fmt::format("\"{}\" is neither down nor up", word));
  return word == "down";
}

// Leaves nothing behind, so the driver's check for unexpected arguments passes.
std::string Arguments::Rest() { return std::string(std::exchange(rest, {})); }

Object& ObjectNamed(const std::string& name) {
  for (Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    if (const Ref<Object> found = FindNamed(name, inactive)) return *found;
  }
  throw std::invalid_argument(fmt::format("there is no object \"{}\"", name));
}

}  // namespace vandrel
