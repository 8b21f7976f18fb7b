#pragma once

#include "drive/driver.h"
#include "engine/core/registry.h"

namespace vandrel {

/// The rest of a command line. Taking a word that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(line) { SkipSpaces(); }

  bool IsEmpty() const { return rest.empty(); }
  /// A finite number that fits a float.
  bool NextIsNumber() const;
  /// Written as a number, whether or not it is one that `Number` takes.
  bool NextIsNumeral() const;
  /// Up to the next space, or between double quotes.
  std::string Word();
  float Number();
  /// A number from `low` to `high`, which `what` names in the error.
  float NumberIn(float low, float high, std::string_view what);
  Vec3 Point();
  /// A length of time the game is to run: not negative and not longer than `kLongestWait`.
  double Seconds();
  /// "down" or "up".
  bool IsDown();
  /// Everything left, as it stands.
  std::string Rest();

 private:
  void SkipSpaces();
  std::string_view rest;
};

/// The longest that one command may run the game; longer waits take several commands.
constexpr double kLongestWait = 3600;

/// Registers a driver command. Its reader takes every argument and checks all it can before it answers the action,
/// which alone changes the game: a command that answers an error has changed nothing. A null answer is printed as an
/// empty object.
struct Command {
  using Action = std::function<Data(Driver&)>;
  using Reader = std::function<Action(Arguments&)>;
  using Table = Registry<Reader, Command>;
  Command(const std::string& name, Reader read) { Table::Add(name, std::move(read)); }
};

/// Registers a field of the `state` command's answer.
struct StateField {
  using Table = Registry<std::function<Data()>, StateField>;
  StateField(const std::string& name, std::function<Data()> read) { Table::Add(name, std::move(read)); }
};

/// The active object of that name, or else an inactive one; throws when there is none.
Object& ObjectNamed(const std::string& name);

}  // namespace vandrel
