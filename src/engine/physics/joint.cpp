/*
 * Lists a joint's proxy in the current world while the joint is enabled, and has it capture the
 * rest pose on waking or on a change of body.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/world.h"

namespace vandrel {

Joint::Joint() : proxy(std::make_unique<physics::JointProxy>(*this)) {}
Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> body) {
  connectedBody = body;
  // Before waking, the capture is left to `OnWake`, which then sees the body set last.
  if (IsAwake()) proxy->CaptureRestPose();
}

void Joint::OnWake() { proxy->CaptureRestPose(); }
void Joint::OnEnable() { physics::World::Current().joints.push_back(proxy.get()); }

void Joint::OnDisable() {
  proxy->Release();
  std::erase(physics::World::Current().joints, proxy.get());
}

}  // namespace vandrel
