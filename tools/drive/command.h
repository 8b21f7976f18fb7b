#pragma once

#include "drive/driver.h"
#include "engine/core/registry.h"

namespace vandrel {

/// The rest of a command line. Taking a word that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(line) { SkipSpaces(); }

  bool IsEmpty() const { return rest.empty(); }
  bool NextIsNumber() const;
  /// Up to the next space, or between double quotes.
  std::string Word();
  float Number();
  Vec3 Point();
  /// "down" or "up".
  bool IsDown();
  /// Everything left, as it stands.
  std::string Rest();

 private:
  void SkipSpaces();
  std::string_view rest;
};

/// Registers a driver command. A null answer is printed as an empty object.
struct Command {
  using Action = std::function<Data(Driver&, Arguments&)>;
  using Table = Registry<Action, Command>;
  Command(const std::string& name, Action action) { Table::Add(name, std::move(action)); }
};

/// Registers a field of the `state` command's answer.
struct StateField {
  using Table = Registry<std::function<Data()>, StateField>;
  StateField(const std::string& name, std::function<Data()> read) { Table::Add(name, std::move(read)); }
};

/// The active object of that name, or else an inactive one; throws when there is none.
Object& ObjectNamed(const std::string& name);

}  // namespace vandrel
