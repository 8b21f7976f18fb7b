#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The volume around a boss deer in which it notices an attack.
class BossDeerHitChecker : public Component {
 public:
  void OnHit() {}  // TODO: make the boss dodge.
};

}  // namespace vandrel
