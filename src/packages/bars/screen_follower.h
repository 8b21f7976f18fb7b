#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Keeps the widget on its object over a thing in the world, as the main camera sees it. The widget is transparent
/// while that is behind the camera, and stays where it was last seen once it is gone.
class ScreenFollower : public Component {
 public:
  ScreenFollower();

  Ref<Object> target;
  /// In metres, from the target or else from `point`.
  Vec3 offset;
  Vec3 point;

  /// Done in every frame just after the cameras have moved.
  void Follow();
};

}  // namespace vandrel
