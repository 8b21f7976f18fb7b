#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A prop or creature that the player can wreck.
class ObjectHasHealthBar : public UpdateFromEx {
 public:
  virtual void GetDamage(float damage) {}  // TODO: take the hit, show the bar, and break at no health.
};

}  // namespace vandrel
