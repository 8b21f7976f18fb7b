#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigid_body.h"

namespace vandrel {

namespace physics {
class JointProxy;
}

/// Ties the `RigidBody` on its object to another body or, with none, to the world. The two as they stand when the
/// joint wakes or is given another body are its rest pose, so set the fields before either. It holds while it is
/// enabled and both bodies are active.
class Joint : public Component {
 public:
  ~Joint() override;

  /// In this object's space.
  Vec3 anchor;
  /// In the connected body's space, or the world's. Left out, it is where `anchor` lies in the rest pose.
  std::optional<Vec3> connectedAnchor;

  Ref<RigidBody> ConnectedBody() const { return connectedBody; }
  void SetConnectedBody(Ref<RigidBody> body);

 protected:
  Joint();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<RigidBody> connectedBody;
  std::unique_ptr<physics::JointProxy> proxy;
};

/// Pulls its two anchors together. It is steady at any strength, and its own fields may change at any time.
class SpringJoint final : public Joint {
 public:
  /// Newtons a metre. At 0 the joint does nothing, damping included.
  float strength = 10;
  /// Newtons for each metre a second along the spring.
  float damper = 0.2f;
  /// It is slack while the anchors are closer than this.
  float slack = 0;
};

/// Degrees from the rest pose, turning as `AngleAxis` does.
struct AngleRange {
  float min = 0;
  float max = 0;
};

struct BallLimits {
  /// About the bend axis.
  AngleRange bend{-45, 45};
  /// Degrees either way: sideways, at most 80, and about the limb's own axis.
  float swing = 30;
  float twist = 20;
};

/// Keeps its anchors together and lets the body turn within limits. The two bodies do not collide.
class BallJoint : public Joint {
 public:
  /// Along the limb and across it, in this object's space.
  Vec3 twistAxis = kUp;
  Vec3 bendAxis = kRight;
  BallLimits limits;
  /// The torque that it takes to turn the joint at all, in newton metres.
  float friction = 0;
};

/// Turns about `bendAxis` only, freely unless `limits.bend` is narrowed.
class HingeJoint final : public BallJoint {
 public:
  HingeJoint() { limits = {.bend = {-180, 180}, .swing = 0, .twist = 0}; }
};

}  // namespace vandrel
