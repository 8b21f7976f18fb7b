#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

/// A table that constants at namespace scope fill before `main`, so that adding a recipe or a command means adding a
/// file and nothing else. `Tag` tells apart tables of one entry type.
template <class Entry, class Tag = Entry>
class Registry {
 public:
  static void Add(const std::string& name, Entry entry) {
    if (!Table().emplace(name, std::move(entry)).second) throw std::logic_error(name + " is registered twice");
  }

  static const Entry* Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
  }

  /// In name order, which does not depend on the order of linking.
  static const auto& All() { return Table(); }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    return names;
  }

 private:
  static std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
  }
};

}  // namespace vandrel
