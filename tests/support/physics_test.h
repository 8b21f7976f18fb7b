#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace vandrel {

/// An engine test in which each frame holds one physics step.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { fps = 1 / double{Time::kStep}; }

  void RunSteps(int count = 1) {
    for (const int64_t end = Time::StepCount() + count; Time::StepCount() < end;) RunFrames();
  }

  static Object& At(Vec3 position) { return Scenes::Active().Create("Test object", position); }
  static BoxCollider& Box(Vec3 position, Vec3 size = kOne) { return At(position).Add<BoxCollider>(size); }
  /// Its top is at height 0.
  static BoxCollider& Floor(float width = 300) { return Box({0, -0.5f, 0}, {width, 1, width}); }
  /// A dynamic cube of 1 m.
  static RigidBody& Crate(Vec3 position) { return Box(position).object.Add<RigidBody>(); }
  static RigidBody& FloatingCrate(Vec3 position) {
    RigidBody& body = Crate(position);
    body.SetUseGravity(false);
    body.angularDrag = 0;
    return body;
  }
};

}  // namespace vandrel
