/*
 * Stores placement relative to the parent and works out world values only when they are read.
 * Setters that take world values convert them to local ones and end in `SetLocal`, which marks the
 * object and its descendants stale. Reading the world matrix or rotation then makes `Refresh`
 * rebuild both from the ancestors down.
 */
#include "engine/core/component.h"

namespace vandrel {

void Object::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
  if (position == localPosition && rotation == localRotation && scale == localScale) return;
  if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
    return ReportFault(this, "refused a position, rotation or scale that is not finite");
  }
  localPosition = position;
  // Repeated products drift off unit length; a rotation that is still good is kept bit for bit.
  localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
  localScale = scale;
  MarkStale();
}

Vec3 Object::Scale() const {
  if (!parent) return localScale;
  const Mat4& matrix = LocalToWorld();
  // Projecting each matrix column on its own world axis keeps the sign: a column of -2 times
  // `Right` reads -2.
  return {Dot(Vec3(matrix[0]), Right()), Dot(Vec3(matrix[1]), Up()), Dot(Vec3(matrix[2]), Forward())};
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }
void Object::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

void Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
  if (!parent) return SetLocal(position, rotation, localScale);
  SetLocal(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation, localScale);
}

void Object::LookAlong(Vec3 direction, Vec3 up) {
  if (!IsZero(direction)) SetRotation(LookRotation(direction, up));
}

void Object::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Object::Rotate(Quat turn, Space space) {
  if (space == Space::Self) return SetLocalRotation(localRotation * turn);
  SetRotation(turn * Rotation());
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Object::InverseTransformPoint(Vec3 point) const {
  // Undoes one ancestor at a time from the root down, so a zero scale needs no matrix inverse. On
  // one axis without rotation, position 1 and scale 2 turn point 5 into (5 - 1) / 2 = 2.
  const Vec3 scaled =
      Inverse(localRotation) * ((parent ? parent->InverseTransformPoint(point) : point) - localPosition);
  const auto unscale = [&](int axis) { return localScale[axis] != 0 ? scaled[axis] / localScale[axis] : 0; };
  return {unscale(0), unscale(1), unscale(2)};
}

void Object::MarkStale() {
  // Descendants of a stale object are stale already, so the walk can stop here. Watchers therefore
  // hear once of several moves, until a read refreshes the object.
  if (stale) return;
  stale = true;
  if (watched) {
    for (const auto& component : components) component->OnTransformChanged();
  }
  for (const auto& child : children) child->MarkStale();
}

void Object::Refresh() const {
  world = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    // `LocalToWorld` refreshes the parent, so it has to come before the direct read of
    // `worldRotation`.
    world = parent->LocalToWorld() * world;
    worldRotation = parent->worldRotation * localRotation;
  }
  stale = false;
}

}  // namespace vandrel
