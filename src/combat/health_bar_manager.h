#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class ValueBar;

/// The few bars that float over whatever has just been hit. It goes below a screen canvas.
class HealthBarManager : public SingletonBehaviour<HealthBarManager> {
 public:
  static constexpr float kNoNumber = -1;

  /// A `ValueBar` with a `ScreenFollower`.
  Template healthBarTemplate;
  /// How long a bar stays after a hit, in game seconds.
  float displayTime = 0.2f;
  int objectPoolLength = 5;

  /// Shows `hp` over `target`, and pops up `damage` unless it is negative.
  static void DisplayHealthBar(Object& target, int hp, float damage, bool isEnemy = false);

 private:
  struct Slot {
    /// Free while its object is inactive.
    Ref<ValueBar> bar;
    Ref<Object> currentDisplayTarget;
    float displayTimeCounter = 0;
  };

  void OnStart() override;
  void OnFrame() override;
  Slot& SlotFor(Object& target);

  std::vector<Slot> pool;
};

}  // namespace vandrel
