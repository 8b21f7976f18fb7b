#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/process_state.h"

namespace vandrel {

/// A component that the renderer finds in a list of the enabled `T`s. An override of either hook must call it.
template <class T>
class Listed : public Component {
 public:
  /// In no particular order, but the same in every run. Do not enable or disable any while walking it.
  static const std::vector<T*>& AllEnabled() { return ProcessState<List>().members; }

  void OnEnable() override {
    std::vector<T*>& members = ProcessState<List>().members;
    place = members.size();
    members.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& members = ProcessState<List>().members;
    static_cast<Listed*>(members.back())->place = place;
    members[place] = members.back();
    members.pop_back();
  }

 private:
  struct List {
    std::vector<T*> members;
  };
  size_t place = 0;
};

}  // namespace vandrel
