#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Gives the body on its object a gravity of its own in place of the world's.
class GravityController : public UpdateFromEx {
 public:
  GravityController() : UpdateFromEx(UpdateOrder::Order2) {}

  Vec3 localGravity;

  void setLocalGravity() { rb->AddForce(localGravity, ForceMode::Acceleration); }
  void FixedUpdateMe() override { setLocalGravity(); }

 private:
  void OnWake() override {
    rb = object.Get<RigidBody>();
    rb->SetUseGravity(false);
  }

  Ref<RigidBody> rb;
};

}  // namespace vandrel
