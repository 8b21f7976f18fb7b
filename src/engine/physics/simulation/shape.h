#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/form.h"
#include "engine/physics/simulation/pose.h"

class btCollisionShape;
class btTriangleMesh;

namespace vandrel::physics {

/// All points within `radius` of a line segment: what every query casts. A sphere has one end, a ray no radius either.
struct Capsule {
  Vec3 a;
  Vec3 b;
  float radius = 0;

  Capsule Placed(const Pose& pose) const { return {pose * a, pose * b, radius}; }
  Bounds GetBounds() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
};

struct ShapeHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  bool startedInside = false;
};

/// A form made ready for simulation and queries, in its own space. The queries work on the exact surface: Bullet's
/// casts round every shape off by its margin, which is far more than the thinnest sphere that the game casts.
class Shape {
 public:
  explicit Shape(const Form& form);
  ~Shape();

  btCollisionShape& Bullet() const { return *bullet; }
  bool IsConvex() const { return form.kind != Form::Kind::Triangles; }
  /// A mesh collider with nothing in it.
  bool IsEmpty() const { return bounds.IsEmpty(); }
  const Bounds& LocalBounds() const { return bounds; }
  Bounds WorldBounds(const Pose& pose) const;

  Vec3 ClosestPoint(Vec3 point) const;
  /// `direction` is of unit length.
  std::optional<ShapeHit> Cast(const Capsule& capsule, Vec3 direction, float distance) const;
  bool Overlaps(const Capsule& capsule) const;
  /// `other` is convex and lies at `otherPose`.
  bool Overlaps(const Shape& other, const Pose& otherPose) const;
  /// At least those that touch `near`, three corners each. Round shapes come out faceted.
  std::vector<Vec3> Triangles(const Bounds& near) const;

 private:
  void MakeHull();
  void MakeTriangles();
  Capsule AsCapsule() const { return {-form.extents, form.extents, form.radius}; }
  /// Calls `visit` with the shape itself if it is convex, else with each triangle that touches `near`.
  template <class Visit>
  void ForEachPiece(const Bounds& near, Visit visit) const;
  std::optional<ShapeHit> CastRayAtTriangles(Vec3 origin, Vec3 direction, float distance) const;

  Form form;
  Bounds bounds;
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> bullet;
};

}  // namespace vandrel::physics
