// The part of `BodyProxy` that moves the body and keeps it in agreement with its transform.

#include "engine/physics/physics.h"
#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

/// A shorter write to the transform adds to the body's own motion; a longer one is a jump to a new place.
constexpr float kLongestNudge = 0.5f;
/// A swept body may sink into a wall by this share of its core, so that the next step finds the contact.
constexpr float kSinkShare = 0.5f;
/// The cosine below which a wall counts as merely grazed.
constexpr float kGrazing = 0.3f;

Pose LocalPose(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

}  // namespace

void BodyProxy::SetMoving(bool value) {
  if (std::exchange(moving, value) == value) return;
  if (!moving) return world.RemoveMoving(*this);
  world.AddMoving(*this);
  Snap();
}

void BodyProxy::NoteMoved() {
  if (moving && !writing && !std::exchange(moveQueued, true)) world.movedBodies.push_back(owner);
}

void BodyProxy::Snap() {
  ReadBack();
  pose = settled = previous = written = shown;
  PlaceActor();
}

void BodyProxy::Glide(const Pose& to) {
  SetMoving(present);
  if (pose == to) return;
  Write(to);
  pose = to;
  PlaceActor();
}

void BodyProxy::TakeUpTransform() {
  if (!std::exchange(moveQueued, false) || !moving) return;
  const Pose now = Pose::Of(owner.object);
  if (now == shown) return;
  if (!owner.carriedByParent && LocalPose(owner.object) == shownLocal) return Write(written);

  // What is written within a step is that step's motion, and is shown gradually like any other.
  const bool gradual = Time::InPhysicsStep();
  const Vec3 shift = now.position - shown.position;
  if (Length(shift) > kLongestNudge) {
    pose.position = settled.position = previous.position = now.position;
  } else {
    pose.position += shift;
    if (!gradual) settled.position += shift, previous.position += shift;
  }
  if (now.rotation != shown.rotation) {
    pose.rotation = now.rotation;
    if (!gradual) settled.rotation = previous.rotation = now.rotation;
  }
  ReadBack();
  written = now;
  PlaceActor();
}

void BodyProxy::PlaceActor() {
  if (!IsDynamic()) return;
  actor.setCenterOfMassTransform(ToBullet(pose * Pose{center}));
  Wake();
}

void BodyProxy::Write(const Pose& value) {
  writing = true;
  owner.object.SetPositionAndRotation(value.position, value.rotation);
  writing = false;
  written = value;
  ReadBack();
}

void BodyProxy::ReadBack() {
  shown = Pose::Of(owner.object);
  shownLocal = LocalPose(owner.object);
}

void BodyProxy::Show(float fraction) {
  Pose wanted = pose;
  if (fraction < 1) {
    if (previous.position != pose.position) wanted.position = Lerp(previous.position, pose.position, fraction);
    if (previous.rotation != pose.rotation) wanted.rotation = Lerp(previous.rotation, pose.rotation, fraction);
  }
  if (wanted != written) Write(wanted);
}

void BodyProxy::BeginStep() {
  actor.approach = kZero;
  if (!simulated || !actor.isActive()) return;
  Vec3 velocity = FromBullet(actor.getLinearVelocity()) + std::exchange(addedVelocity, kZero);
  Vec3 spin = FromBullet(actor.getAngularVelocity()) + std::exchange(addedSpin, kZero);
  if (owner.UsesGravity()) velocity += Physics::kGravity * Time::kStep;
  velocity *= FromBullet(actor.getLinearFactor()) / (1 + owner.drag * Time::kStep);
  spin *= FromBullet(actor.getAngularFactor()) / (1 + owner.angularDrag * Time::kStep);
  actor.setLinearVelocity(ToBullet(velocity));
  actor.setAngularVelocity(ToBullet(ClampLength(spin, owner.maxAngularSpeed)));
  actor.approach = velocity;
}

void BodyProxy::EndStep() {
  if (simulated && actor.isActive()) {
    Pose next = FromBullet(actor.getWorldTransform());
    if (owner.FrozenRotation() == Axes::All()) next.rotation = pose.rotation;
    next.position -= next.rotation * center;
    if (!IsFinite(next.position) || !IsFinite(next.rotation)) {
      ReportFault(&owner, "was simulated to a place that is not finite");
      Stop();
      return PlaceActor();
    }
    actor.setAngularVelocity(ToBullet(ClampLength(FromBullet(actor.getAngularVelocity()), owner.maxAngularSpeed)));
    if (owner.swept && core) StopAtWalls(next);
    pose = next;
  }
  previous = std::exchange(settled, pose);
}

// Bullet sweeps only bodies of a single centred shape, and ignores where a body's parts are.
void BodyProxy::StopAtWalls(Pose& next) {
  const Vec3 middle = core->onBody * core->shape->LocalBounds().Center();
  const Vec3 from = pose * middle;
  const Vec3 path = next * middle - from;
  const float clearance = coreRadius * kSinkShare;
  const float length = Length(path);
  if (length <= Max(clearance, 1e-4f)) return;

  const Vec3 direction = path / length;
  const Capsule point{from, from};
  float allowed = length;
  const LayerMask walls = world.blocking[core->layer];
  world.solids.ForEachAlong(point.GetBounds(), direction, length + clearance, walls, [&](const ColliderProxy& wall) {
    if (wall.IsOnDynamicBody() || !core->Blocks(wall)) return;
    const std::optional<ShapeHit> hit = wall.Cast(point, direction, length + clearance);
    if (!hit || hit->startedInside) return;
    allowed = Clamp(hit->distance - clearance / Max(-Dot(hit->normal, direction), kGrazing), 0, allowed);
  });
  if (allowed == length) return;
  next.position -= direction * (length - allowed);
  actor.setCenterOfMassTransform(ToBullet(next * Pose{center}));
}

}  // namespace vandrel::physics
