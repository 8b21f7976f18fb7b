#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A future deer.
class BossDeer : public UpdateFromEx {
 public:
  void HitCheck(bool active) {}  // TODO: show or hide the volume in which it dodges.
};

}  // namespace vandrel
