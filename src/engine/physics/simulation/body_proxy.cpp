/*
 * Builds one Bullet actor from a rigid body and the colliders on it, and takes it apart when
 * something it was built from changes. NoteRebuilt pulls the actor out of the world at once and
 * queues the body; Build later weighs the parts, assembles the shape and puts the actor back.
 * Weighing has to come first, because parts are placed around the centre of mass that it finds.
 * For a kinematic body, DriveAnchor moves a bare actor along for its joints.
 */
#include "engine/physics/simulation/body_proxy.h"

#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

constexpr float kSleepSpeed = 0.12f;
constexpr float kSleepSpin = 0.3f;
/// A needle spins up so easily about its length that joints and contacts cannot hold it.
constexpr float kLeastInertiaShare = 0.2f;

btVector3 Freedom(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

// The box around the part stands in for its true volume. The floor on each side keeps a flat part
// from weighing nothing: 2 by 3 by 0 gives 0.006.
float VolumeOf(const ColliderProxy& part) {
  const Vec3 size = glm::max(part.shape->LocalBounds().Size(), 1e-3f);
  return size.x * size.y * size.z;
}

Vec3 MiddleOf(const ColliderProxy& part) { return part.onBody * part.shape->LocalBounds().Center(); }

}  // namespace

BodyProxy::BodyProxy(RigidBody& owner) : owner(owner), world(World::Current()) {
  actor.setSleepingThresholds(kSleepSpeed, kSleepSpin);
  actor.setFlags(0);  // No gyroscopic forces: they feed tumbling.
}

// Group 0 means no group, so two bodies that both have it can still collide.
bool BodyProxy::PassesThrough(const BodyProxy& other) const {
  if (this == &other || (owner.Group() != 0 && owner.Group() == other.owner.Group())) return true;
  return std::ranges::any_of(joints, [&](const JointProxy* joint) { return joint->Holds(other); });
}

void BodyProxy::Enter() {
  present = true;
  Rebind();
}

void BodyProxy::Leave() {
  present = false;
  Stop();
  Rebind();
}

void BodyProxy::Rebind() {
  for (const Ref<Collider>& collider : owner.object.GetAllInChildren<Collider>()) {
    const BodyProxy* holder = collider->Proxy().body;
    const bool heldBelow = holder && holder != this && holder->owner.object.IsChildOf(owner.object);
    if (!heldBelow) collider->Proxy().NoteRebound();
  }
  NoteRebuilt();
  // SetMoving ignores a value it already has, so a body that stays dynamic is switched off first;
  // otherwise Snap would not run and its old poses would live on.
  SetMoving(false);
  SetMoving(IsDynamic());
}

void BodyProxy::NoteRebuilt() {
  // Runs even if a build is already queued, so that the actor stops using the old shape and `core`
  // before the parts change.
  TakeOut();
  if (IsDynamic() && !std::exchange(buildQueued, true)) world.unbuiltBodies.push_back(owner);
}

void BodyProxy::TakeOut() {
  while (!joints.empty()) joints.back()->Release();
  if (std::exchange(simulated, false)) world.dynamics.RemoveDynamic(actor);
  compound.reset();
  core = nullptr;
  drivenInStep = -1;
}

void BodyProxy::AddPart(ColliderProxy& part) {
  NoteRebuilt();
  actor.parts.push_back(&part);
}

void BodyProxy::RemovePart(ColliderProxy& part) {
  NoteRebuilt();
  std::erase(actor.parts, &part);
}

void BodyProxy::MovePart(ColliderProxy& part) {
  const Pose onBody = Pose::Of(owner.object).Inverted() * part.pose;
  if (!simulated || onBody.IsNear(part.onBody)) return;
  hasLooseParts = true;
  // A lone shape used directly has no child to move, so its first shift costs a rebuild;
  // `hasLooseParts` then makes it a compound, and later shifts only update a child.
  if (!compound) return NoteRebuilt();
  part.onBody = onBody;
  // Children were added in the order of `actor.parts`, so one index serves both.
  const auto index = std::ranges::find(actor.parts, &part) - actor.parts.begin();
  compound->updateChildTransform(static_cast<int>(index), ToBullet(InActor(part)));
  Wake();
}

void BodyProxy::Build() {
  buildQueued = false;
  if (!IsDynamic()) return;
  const Pose toBody = Pose::Of(owner.object).Inverted();
  for (ColliderProxy* part : actor.parts) part->onBody = toBody * part->pose;

  actor.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  actor.setMassProps(owner.Mass(), Weigh());
  actor.setCollisionShape(&AssembleShape());
  actor.setLinearFactor(Freedom(owner.FrozenPosition()));
  actor.setAngularFactor(Freedom(owner.FrozenRotation()));
  actor.group = owner.Group();
  PlaceActor();
  world.dynamics.AddDynamic(actor);
  simulated = true;
  // PlaceActor has called this already, but to no effect while `simulated` was false.
  Wake();
}

/// Finds the centre of mass and the core, and returns the inertia.
btVector3 BodyProxy::Weigh() {
  float volume = 0;
  Vec3 middle;
  for (const ColliderProxy* part : actor.parts) {
    volume += VolumeOf(*part);
    middle += MiddleOf(*part) * VolumeOf(*part);
    if (!core || VolumeOf(*part) > VolumeOf(*core)) core = part;
  }
  if (core) middle /= volume;
  center = chosenCenter.value_or(middle);
  if (!core) return ToBullet(Vec3(owner.Mass()));

  const Vec3 extents = core->shape->LocalBounds().Extents();
  coreRadius = Min(extents.x, Min(extents.y, extents.z));
  Vec3 inertia;
  for (const ColliderProxy* part : actor.parts) {
    const float mass = owner.Mass() * VolumeOf(*part) / volume;
    btVector3 own;
    part->shape->Bullet().calculateLocalInertia(mass, own);
    const glm::mat3 turn = glm::mat3_cast(part->onBody.rotation);
    const Vec3 arm = MiddleOf(*part) - middle;
    // Squaring the turn's entries gives the diagonal of the turned inertia, which is all that
    // Bullet takes. The second term accounts for the distance from the middle: an arm of (2, 0, 0)
    // with mass 3 adds (0, 12, 12).
    inertia += glm::matrixCompMult(turn, turn) * FromBullet(own) + (SquaredLength(arm) - arm * arm) * mass;
  }
  // For example, (0.1, 10, 10) becomes (2, 10, 10).
  return ToBullet(glm::max(inertia, Max(inertia.x, Max(inertia.y, inertia.z)) * kLeastInertiaShare));
}

btCollisionShape& BodyProxy::AssembleShape() {
  if (actor.parts.size() == 1 && !hasLooseParts && InActor(*core).IsNear({})) return core->shape->Bullet();
  if (actor.parts.empty()) return world.noShape;
  compound = std::make_unique<btCompoundShape>();
  for (const ColliderProxy* part : actor.parts)
    compound->addChildShape(ToBullet(InActor(*part)), &part->shape->Bullet());
  return *compound;
}

void BodyProxy::Wake() {
  if (!simulated) return;
  actor.forceActivationState(ACTIVE_TAG);
  actor.setDeactivationTime(0);
}

void BodyProxy::Stop() {
  actor.setLinearVelocity({0, 0, 0});
  actor.setAngularVelocity({0, 0, 0});
  addedVelocity = addedSpin = kZero;
}

// The first call after TakeOut parks the actor at the transform with no mass, which makes it
// immovable to Bullet. Later calls drive it at most once per step, however many joints ask.
bool BodyProxy::DriveAnchor() {
  const int64_t last = std::exchange(drivenInStep, Time::StepCount());
  if (last < 0) {
    center = kZero;
    actor.setMassProps(0, {0, 0, 0});
    actor.updateInertiaTensor();
    actor.Park(Pose::Of(owner.object));
  } else if (last != drivenInStep) {
    actor.Drive(Pose::Of(owner.object), world.movers);
  }
  return actor.isActive();
}

}  // namespace vandrel::physics
