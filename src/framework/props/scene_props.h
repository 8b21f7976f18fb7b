#pragma once

// Small components that move their object by themselves.

#include "engine/core/component.h"

namespace vandrel {

/// Follows a target over the ground, at the offset and height it started with.
class CameraFollow : public Component {
 public:
  Ref<Object> target;
  float XOffset = 0;
  float ZOffset = 0;

 private:
  void OnWake() override;
  void OnFrame() override;
};

/// A test prop that A and D step along x.
class Move2 : public Component {
 public:
  float speed = 1.5f;
  float spacing = 1;
  /// Where it is heading.
  Vec3 pos;

 private:
  void OnWake() override { pos = object.Position(); }
  void OnFrame() override;
};

/// Turns backwards about x, 25 degrees a second at speed 1.
class BucketWheelRotation : public Component {
 public:
  float speed = 1;
  float angle = 0;

 private:
  void OnStart() override { angle = 0; }
  void OnFrame() override;
};

/// Lets moved transforms reach the physics world only at the physics step or when asked, not before every query.
class PhysicsUpdater : public Component {
 private:
  void OnWake() override;
};

/// Does nothing.
class PuppetPostionSetter : public Component {};

}  // namespace vandrel
