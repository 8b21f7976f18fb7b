#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The zebra's stripes, which scroll.
class ZebraSkin : public Component {
 public:
  void SpeedChange_Run() {}     // TODO: scroll with the forward input.
  void SpeedChange_Normal() {}  // TODO: back to the idle speed.
};

}  // namespace vandrel
