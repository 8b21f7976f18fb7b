#pragma once

// Searches of all loaded scenes. They answer the oldest match first, find components that have not woken yet, and never
// find what has been destroyed.

#include "engine/core/component.h"
#include "engine/core/process_state.h"

namespace vandrel {

namespace detail {

/// Which component classes are a given type, learnt as instances of them appear.
struct TypeSearch {
  std::vector<bool> tested;
  std::vector<size_t> matching;
  uint64_t arrivals = 0;
};

template <class T>
struct TypeSearchFor : TypeSearch {};

std::vector<Component*> FindComponents(TypeSearch& search, bool (*isA)(Component*), Inactive inactive, size_t limit);

}  // namespace detail

/// Every `T` on an active object, enabled or not.
template <class T>
Refs<T> FindAll(Inactive inactive = Inactive::Skip, size_t limit = SIZE_MAX) {
  const auto isA = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
  Refs<T> found;
  for (Component* match : detail::FindComponents(ProcessState<detail::TypeSearchFor<T>>(), isA, inactive, limit)) {
    found.emplace_back(dynamic_cast<T*>(match), *match);
  }
  return found;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
  const Refs<T> found = FindAll<T>(inactive, 1);
  return found.empty() ? Ref<T>() : found[0];
}

Ref<Object> FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
Refs<Object> FindAllNamed(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<Object> FindTagged(std::string_view tag);
Refs<Object> FindAllTagged(std::string_view tag);

/// How many objects exist, active or not.
int ObjectCount();

}  // namespace vandrel
