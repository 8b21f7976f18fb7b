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
  /// A wall that would bring the camera nearer than this to its subject lifts it over the subject instead, up to this
  /// height or a ceiling, looking down on it. With 0 it comes as near as the wall makes it.
  float nearest = 0;

  /// Where the camera may be, on the line from `subject` to `wanted`, or over the subject. Colliders on `own` and
  /// below it do not count.
  Vec3 Place(Vec3 subject, Vec3 wanted, Ref<Object> own, float seconds);
  /// Whether the last `Place` lifted the camera over its subject.
  bool Lifted() const { return lifted; }
  void Reset() { share = 1; }

 private:
  float share = 1;
  bool lifted = false;
};

}  // namespace vandrel
