/*
 * Holds a body's settings and drives the `BodyProxy` that it owns, whose `actor` is the Bullet
 * body. Forces and torques are converted to velocity changes and summed in the proxy, while
 * velocities that are set go straight to the actor. Both pass through `Admit` first, which refuses
 * values that are not finite, wakes the body and turns kinematic ones away. Pose reads first take
 * up a transform that was written.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/world.h"

namespace vandrel {

using physics::FromBullet;
using physics::ToBullet;

namespace {

// Zero and negative masses are raised to this, which keeps the divisions by mass below finite.
constexpr float kLeastMass = 1e-4f;

void Sync() { physics::World::Current().Sync(); }

float DurationOf(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kStep : 1;
}
bool MeetsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

RigidBody::RigidBody() : proxy(std::make_unique<physics::BodyProxy>(*this)) { object.WatchTransform(); }
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float value) {
  if (!std::isfinite(value)) return ReportFault(this, "refused a mass that is not finite");
  value = Max(value, kLeastMass);
  if (std::exchange(mass, value) != value) proxy->NoteRebuilt();
}

void RigidBody::SetKinematic(bool value) {
  if (kinematic == value) return;
  // A written transform is taken up while the body is still of its old kind; stopping and
  // rebinding then see the new one. The stop applies both ways, so a body turned dynamic also
  // starts at rest.
  proxy->TakeUpTransform();
  kinematic = value;
  proxy->Stop();
  proxy->Rebind();
}

void RigidBody::SetUseGravity(bool value) {
  if (std::exchange(gravity, value) != value) WakeUp();
}

void RigidBody::FreezePosition(Axes axes) {
  if (std::exchange(frozenPosition, axes) != axes) proxy->NoteRebuilt();
}

void RigidBody::FreezeRotation(Axes axes) {
  if (std::exchange(frozenRotation, axes) != axes) proxy->NoteRebuilt();
}

Vec3 RigidBody::CenterOfMass() const {
  // Without a chosen centre the result comes from the colliders, whose pending changes must be in
  // first.
  Sync();
  return proxy->chosenCenter.value_or(proxy->center);
}

void RigidBody::SetCenterOfMass(Vec3 local) {
  if (!IsFinite(local)) return ReportFault(this, "refused a centre of mass that is not finite");
  if (std::exchange(proxy->chosenCenter, local) != local) proxy->NoteRebuilt();
}

Vec3 RigidBody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

void RigidBody::SetGroup(uint64_t value) {
  if (std::exchange(group, value) != value) proxy->Rebind();
}

Vec3 RigidBody::Position() const {
  proxy->TakeUpTransform();
  return object.Position();
}

Quat RigidBody::Rotation() const {
  proxy->TakeUpTransform();
  return object.Rotation();
}

void RigidBody::SetPosition(Vec3 value) {
  if (value == Position()) return;
  object.SetPosition(value);
  proxy->Snap();
}

void RigidBody::SetRotation(Quat value) {
  // Earlier writes are taken up first, so that the second call deals with this turn alone.
  proxy->TakeUpTransform();
  object.SetRotation(value);
  proxy->TakeUpTransform();
}

void RigidBody::MovePosition(Vec3 value) {
  // Outside a physics step there is nothing to glide through, so the body is simply placed.
  if (!Time::InPhysicsStep() || !IsFinite(value)) return SetPosition(value);
  proxy->Glide({value, Rotation()});
}

void RigidBody::MoveRotation(Quat value) {
  if (!Time::InPhysicsStep() || !IsFinite(value)) return SetRotation(value);
  proxy->Glide({Position(), glm::normalize(value)});
}

Vec3 RigidBody::Velocity() const { return kinematic ? kZero : FromBullet(proxy->actor.getLinearVelocity()); }
Vec3 RigidBody::AngularVelocity() const { return kinematic ? kZero : FromBullet(proxy->actor.getAngularVelocity()); }

void RigidBody::SetVelocity(Vec3 value) {
  if (Admit(value)) proxy->actor.setLinearVelocity(ToBullet(value));
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (Admit(value)) proxy->actor.setAngularVelocity(ToBullet(value));
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // Adds the spin's share at that point: spin (0, 2, 0) at (1, 0, 0) from the centre of mass adds
  // (0, 0, -2).
  return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // With mass 2, a `Force` of 10 adds 5 * `Time::kStep`, an `Impulse` of 10 adds 5 and a
  // `VelocityChange` of 10 adds 10.
  if (Admit(force)) proxy->addedVelocity += force * DurationOf(mode) / (MeetsMass(mode) ? mass : 1);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Admit(torque)) return;
  if (MeetsMass(mode)) {
    // The inverse inertia read next depends on mass, shape and rotation, so pending changes to
    // them are applied first.
    Sync();
    // A body that has yet to wake has no shape to take its inertia from.
    torque =
        proxy->IsPresent() ? FromBullet(proxy->actor.getInvInertiaTensorWorld() * ToBullet(torque)) : torque / mass;
  }
  proxy->addedSpin += torque * DurationOf(mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!Admit(force)) return;
  // Every mode is reduced to an impulse, so the push and its torque share one path. A
  // `VelocityChange` of 3 on mass 2 becomes an impulse of 6, which `AddForce` divides back to 3.
  const Vec3 impulse = force * DurationOf(mode) * (MeetsMass(mode) ? 1 : mass);
  AddForce(impulse, ForceMode::Impulse);
  AddTorque(Cross(worldPoint - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

bool RigidBody::IsSleeping() const {
  Sync();
  // Kinematic bodies, and others that are not dynamic, count as sleeping, so `Sleep` leaves them
  // alone.
  return !proxy->IsDynamic() || !proxy->actor.isActive();
}

void RigidBody::Sleep() {
  if (IsSleeping()) return;
  proxy->Stop();
  proxy->actor.forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() { proxy->Wake(); }

bool RigidBody::Admit(Vec3 push) {
  if (!IsFinite(push)) {
    ReportFault(this, "refused a force or velocity that is not finite");
    return false;
  }
  // A zero push wakes nothing, so code that adds zero force every step lets the body sleep. A
  // kinematic body is woken by other pushes, though they are then refused.
  if (push != kZero) WakeUp();
  return !kinematic;
}

void RigidBody::OnEnable() { proxy->Enter(); }
void RigidBody::OnDisable() { proxy->Leave(); }
void RigidBody::OnTransformChanged() { proxy->NoteMoved(); }
void RigidBody::OnParentChanged() { physics::World::Current().NoteHierarchyChanged(); }

}  // namespace vandrel
