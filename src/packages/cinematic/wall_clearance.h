#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Keeps a camera on its subject's side of every wall: it comes in at once and eases back out.
class WallClearance {
 public:
  /// What counts as a wall; with no layers the camera goes where it likes.
  LayerMask walls = LayerMask::Of(Layer::Default);
  float radius = 0.3f;
  float returnRate = 5;

  /// Where the camera may be, on the line from `subject` to `wanted`. Colliders on `own` and below it do not count.
  Vec3 Place(Vec3 subject, Vec3 wanted, Ref<Object> own, float seconds);
  void Reset() { share = 1; }

 private:
  float share = 1;
};

}  // namespace vandrel
