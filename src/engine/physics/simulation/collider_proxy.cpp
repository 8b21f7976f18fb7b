/*
 * Keeps a collider's shape, pose and bounds in step with its object, along with its place in the
 * search trees and in Bullet. Changes queue the collider once; Refresh then measures it and either
 * moves its leaf or attaches it afresh. A change of body, layer, role or shape goes through
 * Detach, which marks it to be bound again. A blocking collider becomes either a part of a dynamic
 * body or a fixture with an actor of its own.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

/// A world scale is worked out from a matrix, so it wavers as the object turns.
bool SameScale(Vec3 a, Vec3 b) { return SquaredLength(a - b) <= 1e-7f * SquaredLength(a); }

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : owner(owner), world(World::Current()) {}

void ColliderProxy::Enter() {
  // Has to be set before NoteRebound, because NoteMoved passes over a collider whose id is 0.
  id = ++world.lastColliderId;
  NoteRebound();
}

void ColliderProxy::Leave() {
  Detach();
  SetScenery(false);
  id = 0;
}

void ColliderProxy::NoteMoved() {
  if (IsPresent() && !std::exchange(queued, true)) world.changedColliders.push_back(owner);
}

void ColliderProxy::NoteRebound() {
  Detach();
  NoteMoved();
}

void ColliderProxy::NoteReshaped() {
  reshaped = true;
  NoteMoved();
}

void ColliderProxy::Refresh() {
  queued = false;
  if (!IsPresent()) return;
  Measure();
  if (!std::exchange(stirred, true)) world.stirredColliders.push_back(owner);
  // The leaf is missing if the collider was detached earlier or if Measure has just found a new
  // scale or shape.
  if (!leaf) return Attach();

  Tree().Move(leaf, bounds);
  if (fixture && !std::exchange(driven, true)) world.drivenColliders.push_back(owner);
  if (isPart && &owner.object != &body->owner.object) body->MovePart(*this);
}

void ColliderProxy::MakeCurrent() {
  if (IsPresent()) return world.Sync();
  Measure();
  // Measure may have bound it to a body. This undoes that and leaves it marked as rebound, so
  // enabling it reads everything again.
  Detach();
}

void ColliderProxy::Measure() {
  const Object& object = owner.object;
  const Vec3 newScale = object.Scale();
  if (reshaped || !SameScale(scale, newScale)) {
    // Comes before the shape is replaced, as Bullet may still be using the old one. It also sets
    // `rebound`, which leads into the branch below.
    Detach();
    reshaped = true;
    scale = newScale;
  }
  if (std::exchange(rebound, false)) {
    const Ref<RigidBody> found = owner.Body();
    body = found && found->Proxy().IsPresent() ? &found->Proxy() : nullptr;
    layer = object.Layer();
    trigger = owner.IsTrigger();
    Form form = owner.ScaledForm(scale);
    if (form.kind == Form::Kind::Triangles && (trigger || IsOnDynamicBody())) form.kind = Form::Kind::Hull;
    // A single `|` makes both exchanges run; with `||` a reshaped collider would keep its old
    // `kind`.
    if (std::exchange(reshaped, false) | (std::exchange(kind, form.kind) != form.kind)) {
      shape = std::make_unique<Shape>(form);
      shape->Bullet().setUserPointer(this);
    }
  }
  pose = {object.TransformPoint(owner.Center()), object.Rotation()};
  bounds = shape->WorldBounds(pose);
}

void ColliderProxy::Attach() {
  leaf = Tree().Insert(*this, bounds);
  const bool blocks = !trigger && !shape->IsEmpty() && world.blocking[layer] != LayerMask();
  // `body` is also null while the rigid body is not present, so the owner is asked as well.
  SetScenery(blocks && !body && !owner.Body());
  if (!blocks) return;

  isPart = IsOnDynamicBody();
  if (isPart) return body->AddPart(*this);
  fixture = std::make_unique<Actor>();
  fixture->parts = {this};
  fixture->group = body ? body->owner.Group() : 0;
  fixture->setCollisionShape(&shape->Bullet());
  fixture->Park(pose);
  world.dynamics.AddFixed(*fixture);
}

// `body`, `layer` and `trigger` must still hold their old values here: they lead to the body that
// lists the part and to the tree that holds the leaf.
void ColliderProxy::Detach() {
  if (isPart || fixture) world.vacated.push_back(bounds);
  if (std::exchange(isPart, false)) body->RemovePart(*this);
  if (fixture) world.dynamics.RemoveFixed(*fixture);
  if (leaf) Tree().Remove(std::exchange(leaf, nullptr));
  fixture.reset();
  body = nullptr;
  rebound = true;
}

bool ColliderProxy::DriveFixture(int& movers) {
  // Once this is false, Refresh can queue the fixture again at its next move.
  driven = fixture && fixture->Drive(pose, movers);
  if (driven) world.dynamics.MoveFixed(*fixture);
  return driven;
}

void ColliderProxy::SetScenery(bool value) {
  if (std::exchange(scenery, value) != value) world.sceneryChanged(layer, bounds);
}

ColliderTree& ColliderProxy::Tree() const { return (trigger ? world.triggers : world.solids).Of(layer); }

bool ColliderProxy::IsOnDynamicBody() const { return body && body->IsDynamic(); }

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
  return std::ranges::any_of(ignored, [&](const Ref<Collider>& one) { return one.Get() == &other.owner; });
}

bool ColliderProxy::Blocks(const ColliderProxy& other) const {
  return world.blocking[layer].Has(other.layer) && !Ignores(other) &&
         !(body && other.body && body->PassesThrough(*other.body));
}

bool ColliderProxy::RaisesTriggerWith(const ColliderProxy& other) const {
  if (!world.sensing[layer].Has(other.layer) || !bounds.Intersects(other.bounds)) return false;
  if (&owner.object == &other.owner.object || (body && body == other.body) || Ignores(other)) return false;
  // Triggers are always convex.
  const ColliderProxy& convex = trigger ? *this : other;
  const ColliderProxy& any = trigger ? other : *this;
  // Tested in the space of the shape that may be a triangle mesh, so only the convex one has to be
  // placed.
  return any.shape->Overlaps(*convex.shape, any.pose.Inverted() * convex.pose);
}

// The scale is already in the shape and `pose` only turns and shifts, so distances are the same in
// local and world space.
std::optional<ShapeHit> ColliderProxy::Cast(const Capsule& capsule, Vec3 direction, float distance) const {
  const Pose toLocal = pose.Inverted();
  const std::optional<ShapeHit> hit = shape->Cast(capsule.Placed(toLocal), toLocal.rotation * direction, distance);
  if (!hit) return std::nullopt;
  if (hit->startedInside) return ShapeHit{kZero, -direction, 0, true};
  return ShapeHit{pose * hit->point, pose.rotation * hit->normal, hit->distance};
}

}  // namespace vandrel::physics
