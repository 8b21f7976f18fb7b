#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/mesh.h"

namespace vandrel {

class RigidBody;

namespace physics {
class ColliderProxy;
struct Form;
}  // namespace physics

/// How a surface rubs and rebounds. Two frictions meet in their geometric mean, so zero always slides; of two bounces
/// the greater counts.
struct Surface {
  float friction = 0.6f;
  float bounce = 0;
};

/// A shape that blocks or, as a trigger, senses. It belongs to the nearest `RigidBody` on its object or above it; with
/// none it stands still unless its transform is written. Sizes are local and follow the object's scale.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value) { Reshape(center, value); }
  Surface GetSurface() const;
  void SetSurface(Surface value);

  /// The body it belongs to, or null.
  Ref<RigidBody> Body() const;
  /// Its body's object, or else its own.
  Object& BodyObject() const;

  /// In world space, also while disabled.
  Bounds GetBounds() const;
  /// A point inside is its own closest point.
  Vec3 ClosestPoint(Vec3 point) const;
  Vec3 ClosestPointOnBounds(Vec3 point) const { return GetBounds().ClosestPoint(point); }

  /// For the physics module.
  physics::ColliderProxy& Proxy() const { return *proxy; }
  virtual physics::Form ScaledForm(Vec3 scale) const = 0;

 protected:
  explicit Collider(Vec3 center);

  template <class T>
  void Reshape(T& field, const T& value) {
    if (std::exchange(field, value) != value) ShapeChanged();
  }
  void ShapeChanged();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

  Vec3 center;
  bool trigger = false;
  std::unique_ptr<physics::ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size(size) {}

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { Reshape(size, value); }

 private:
  physics::Form ScaledForm(Vec3 scale) const override;
  Vec3 size;
};

/// Under uneven scale it takes the largest.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius(radius) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  physics::Form ScaledForm(Vec3 scale) const override;
  float radius;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero,
                           CapsuleAxis axis = CapsuleAxis::Y)
      : Collider(center), radius(radius), height(height), axis(axis) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }
  /// From tip to tip.
  float Height() const { return height; }
  void SetHeight(float value) { Reshape(height, value); }
  CapsuleAxis Axis() const { return axis; }
  void SetAxis(CapsuleAxis value) { Reshape(axis, value); }

 private:
  physics::Form ScaledForm(Vec3 scale) const override;
  float radius;
  float height;
  CapsuleAxis axis;
};

enum class MeshFit {
  /// The triangles themselves: hollow, and seen by rays from the front only.
  Exact,
  /// Shrink-wrapped around its points; it needs no triangles.
  Convex,
};

/// As a trigger or on a dynamic body it is always convex.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, MeshFit fit = MeshFit::Exact)
      : Collider(kZero), mesh(std::move(mesh)), fit(fit) {}

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
  /// Also takes up edits to the mesh it already has.
  void SetMesh(std::shared_ptr<const Mesh> value);
  MeshFit Fit() const { return fit; }
  void SetFit(MeshFit value) { Reshape(fit, value); }

 private:
  physics::Form ScaledForm(Vec3 scale) const override;
  std::shared_ptr<const Mesh> mesh;
  MeshFit fit;
};

}  // namespace vandrel
