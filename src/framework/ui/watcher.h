#pragma once

#include <optional>

#include "engine/core/component.h"

namespace vandrel {

/// Ties widgets to the state of the game: tests conditions once a frame, and reports their first answer and each
/// change.
class Watcher : public Component {
 public:
  void Watch(std::function<bool()> condition, std::function<void(bool)> changed) {
    watches.push_back({std::move(condition), std::move(changed)});
  }

 private:
  struct Entry {
    std::function<bool()> condition;
    std::function<void(bool)> changed;
    std::optional<bool> last;
  };

  void OnLateFrame() override {
    for (Entry& entry : watches) {
      const bool holds = entry.condition();
      if (std::exchange(entry.last, holds) != holds) entry.changed(holds);
    }
  }

  std::vector<Entry> watches;
};

}  // namespace vandrel
