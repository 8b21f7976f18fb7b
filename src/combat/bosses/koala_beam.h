#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A beam from a giant's eye.
class KoalaBeam : public UpdateFromEx {
 public:
  void BeamStart() {}   // TODO: switch it on.
  void BeamFinish() {}  // TODO: switch it off.
};

}  // namespace vandrel
