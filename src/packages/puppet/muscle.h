#pragma once

#include <optional>

#include "engine/physics/joint.h"

namespace vandrel {

/// One rigid piece of a ragdoll. Lengths and axes are in the target bone's space, and angles count from the pose that
/// the rig has when the puppet is made.
struct Muscle {
  /// The bone that it stands in for; the joint is at the bone's origin.
  Ref<Object> target;
  /// The index of the muscle that it hangs from, which comes earlier in the list. Only the first, the pelvis, has none.
  int parent = -1;

  /// A capsule that reaches from `start` to `end`, tips included. The limb twists about that line.
  Vec3 start;
  Vec3 end{0, 0.3f, 0};
  float radius = 0.1f;
  /// Makes it a box of this size instead, midway between `start` and `end`.
  std::optional<Vec3> box;

  /// Keep neighbours within about five times of each other.
  float mass = 5;
  /// Knees and elbows fold about this; `limits.bend` says how far each way.
  Vec3 bendAxis = kRight;
  BallLimits limits;
};

}  // namespace vandrel
