/*
 * Composes and inverts rigid placements and converts them to and from Bullet's types.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/component.h"

namespace vandrel::physics {

/// A place and a rotation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

  Vec3 operator*(Vec3 local) const { return position + rotation * local; }
  // The right-hand pose applies first, so a child's local pose goes on the right.
  Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
  Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
  /// The same but for rounding.
  bool IsNear(const Pose& other) const {
    // About a millimetre and a sixth of a degree. A quaternion and its negative are the same turn,
    // hence the absolute value.
    return SquaredLength(position - other.position) < 1e-6f && std::abs(glm::dot(rotation, other.rotation)) > 0.999999f;
  }
  bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  // Quat takes w first, Bullet takes it last.
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace vandrel::physics
