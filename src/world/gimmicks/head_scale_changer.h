#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Makes a civilian grow, a step at a time.
class HeadScaleChanger : public Component {
 public:
  void ScalePlus() {}       // TODO: a bigger head.
  void LongPlus_Head() {}   // TODO: a longer neck.
  void LongPlus_Chest() {}  // TODO: a longer chest.
};

}  // namespace vandrel
