#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Eases the time scale down and back up, on real time. A pause, which sets it to 0, ends either.
class SlowMotion : public Component {
 public:
  float slowScale = 0.25f;
  /// Time scale gained or lost each second.
  float rate = 3;

  void SlowDown() { goal = slowScale; }
  void Restore() { goal = 1; }

 private:
  void OnFrame() override;

  std::optional<float> goal;
};

}  // namespace vandrel
