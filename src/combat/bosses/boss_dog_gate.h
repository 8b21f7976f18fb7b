#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Where the dog boss waits.
class BossDogGate : public UpdateFromEx {
 public:
  void DogSetActive(bool active) {}  // TODO: show or hide the waiting dog.
};

}  // namespace vandrel
