#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/simulation/body_proxy.h"

namespace vandrel::physics {

/// A joint as the simulation sees it. It lets go whenever one of its bodies changes, and takes hold again before the
/// next step.
class JointProxy {
 public:
  explicit JointProxy(Joint& owner);

  void CaptureRestPose();
  /// Before each step, once the bodies have their forces.
  void Apply();
  void Release();
  bool Holds(const BodyProxy& body) const { return held[0] == &body || held[1] == &body; }

 private:
  Vec3 OwnAnchor() const { return owner.object.TransformPoint(owner.anchor); }
  Vec3 FarAnchor() const;
  void Pull(const SpringJoint& spring, BodyProxy& own, BodyProxy* far);
  void TakeHold(const BallJoint& ball, BodyProxy& own, BodyProxy* far);

  Joint& owner;
  World& world;
  Ref<RigidBody> ownBody;
  bool tiedToWorld = true;
  /// The anchor and the joint's own object in the rest pose, in the connected body's space.
  Pose rest;
  Vec3 lastPull;
  std::array<BodyProxy*, 2> held{};
  std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace vandrel::physics
