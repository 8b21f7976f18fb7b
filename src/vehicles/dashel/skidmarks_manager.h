#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Draws the tyre marks of every vehicle.
class SkidmarksManager : public Component {
 public:
  void Setup() {}  // TODO: clear the marks.
};

}  // namespace vandrel
