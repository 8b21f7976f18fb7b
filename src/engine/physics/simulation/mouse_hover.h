#pragma once

#include "engine/core/component.h"

namespace vandrel::physics {

/// Calls the mouse hooks on the object of the nearest collider under the pointer, as the main camera sees it.
class MouseHover {
 public:
  void Update();

 private:
  Ref<Object> hovered;
};

}  // namespace vandrel::physics
