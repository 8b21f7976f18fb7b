#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/find.h"

namespace vandrel {

/// What makes searches by type, name and tag independent of the size of the scene. Internal to the engine's core.
class ObjectIndex {
 public:
  /// Objects by a text, oldest first.
  class ByText {
   public:
    void Add(const std::string& text, Object& object);
    void Remove(const std::string& text, const Object& object);
    Refs<Object> Find(std::string_view text, Inactive inactive, size_t limit) const;
    size_t Count() const { return count; }

   private:
    std::unordered_map<std::string, std::map<uint64_t, Object*>> objects;
    size_t count = 0;
  };

  ByText names;
  ByText tags;

  void Add(Component& component);
  void Remove(const Component& component);
  /// Oldest first. `search` remembers which classes passed `isA`.
  std::vector<Component*> Find(detail::TypeSearch& search, bool (*isA)(Component*), Inactive inactive, size_t limit);

 private:
  std::unordered_map<std::type_index, size_t> classNumbers;
  std::vector<std::map<uint64_t, Component*>> classes;
  /// Rises whenever a class goes from no instances to one, which is when a search has something new to test.
  uint64_t arrivals = 0;
};

}  // namespace vandrel
