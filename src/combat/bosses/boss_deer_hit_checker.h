#pragma once

#include "engine/core/component.h"

namespace vandrel {

class BossDeer;

/// The volume in front of a boss deer in which it notices an attack. Bullets pass through it.
class BossDeerHitChecker : public Component {
 public:
  Ref<BossDeer> bossDeer;

  void OnHit();
};

}  // namespace vandrel
