/*
 * Connects collider components to the `ColliderProxy` that each of them owns. Setters and engine
 * callbacks change a setting and tell the proxy what kind of change it was, while the spatial
 * queries first make the proxy current and then read its pose, shape or bounds. The shape classes
 * add `ScaledForm`, which turns local sizes and a scale into the geometry.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace vandrel {

using physics::Form;

Collider::Collider(Vec3 center) : center(center), proxy(std::make_unique<physics::ColliderProxy>(*this)) {
  object.WatchTransform();
}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) proxy->NoteRebound();
}

Surface Collider::GetSurface() const { return proxy->surface; }
// Negative friction is raised to 0, since two frictions meet under a square root.
void Collider::SetSurface(Surface value) { proxy->surface = {Max(value.friction, 0), Clamp01(value.bounce)}; }

// Climbs from the collider's own object toward the root. A disabled body is passed over, so the
// collider can belong to an enabled one further up.
Ref<RigidBody> Collider::Body() const {
  for (Ref<Object> at = object; at; at = at->Parent()) {
    if (const Ref<RigidBody> body = at->Get<RigidBody>(); body && body->Enabled()) return body;
  }
  return nullptr;
}

Object& Collider::BodyObject() const {
  const Ref<RigidBody> body = Body();
  return body ? body->object : object;
}

Bounds Collider::GetBounds() const {
  proxy->MakeCurrent();
  return proxy->bounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  proxy->MakeCurrent();
  const Vec3 local = proxy->pose.Inverted() * point;
  const Vec3 closest = proxy->shape->ClosestPoint(local);
  // An inside point is handed back as given, not through the pose and back, where rounding could
  // shift it. Callers can thus compare with `==` to test for inside.
  return closest == local ? point : proxy->pose * closest;
}

void Collider::ShapeChanged() { proxy->NoteReshaped(); }
void Collider::OnEnable() { proxy->Enter(); }
void Collider::OnDisable() { proxy->Leave(); }
void Collider::OnTransformChanged() { proxy->NoteMoved(); }
void Collider::OnParentChanged() { proxy->NoteRebound(); }
void Collider::OnLayerChanged() { proxy->NoteRebound(); }

Form BoxCollider::ScaledForm(Vec3 scale) const { return {Form::Kind::Box, glm::abs(size * scale) / 2}; }

Form SphereCollider::ScaledForm(Vec3 scale) const {
  scale = glm::abs(scale);
  // A ball stays round: radius 0.5 under scale (1, -3, 2) becomes 1.5.
  return {.kind = Form::Kind::Round, .radius = radius * Max(scale.x, Max(scale.y, scale.z))};
}

Form CapsuleCollider::ScaledForm(Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis);
  // The two axes across the capsule set its radius, and its own axis sets its length. With radius
  // 0.5, height 2, axis Y and scale (1, 3, 2), the radius is 1 and the half length between end
  // centres is 2 * 3 / 2 - 1 = 2.
  Form form{.kind = Form::Kind::Round, .radius = radius * Max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
  // A height below the diameter gives 0, which leaves a ball.
  form.extents[along] = Max(height * scale[along] / 2 - form.radius, 0);
  return form;
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> value) {
  mesh = std::move(value);
  ShapeChanged();
}

Form MeshCollider::ScaledForm(Vec3 scale) const {
  return {.kind = fit == MeshFit::Convex ? Form::Kind::Hull : Form::Kind::Triangles,
          .mesh = mesh.get(),
          .meshScale = scale};
}

}  // namespace vandrel
