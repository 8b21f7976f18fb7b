/*
 * Builds the Bullet shape and the local bounds once, in the constructor. Boxes and round forms are
 * held to a least size; meshes have their scale worked into the points and become a hull or a
 * triangle mesh, or an empty shape if there is nothing in them.
 */
#include "engine/physics/simulation/shape.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

namespace vandrel::physics {
namespace {

constexpr float kSmallestExtent = 0.001f;
constexpr float kBoxMargin = 0.02f;
/// A hull's margin lies outside it, so it shows as a gap.
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> MakeBox(Vec3 extents) {
  auto box = std::make_unique<btBoxShape>(ToBullet(extents));
  // Bullet already limits the margin to a tenth of the smallest half extent, so 0.05 ends at 0.005
  // and 1 at 0.02.
  box->setMargin(Min(kBoxMargin, box->getMargin()));
  return box;
}

std::unique_ptr<btCollisionShape> MakeRound(Vec3 extents, float radius) {
  // Bullet's height runs between the end centres: an extent of 0.5 and a radius of 0.3 make a
  // height of 1 and a total length of 1.6.
  if (extents.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * extents.x);
  if (extents.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * extents.y);
  if (extents.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * extents.z);
  return std::make_unique<btSphereShape>(radius);
}

}  // namespace

Shape::Shape(const Form& given) : form(given) {
  if (form.kind == Form::Kind::Box) {
    form.extents = glm::max(form.extents, kSmallestExtent);
    bounds = {-form.extents, form.extents};
    bullet = MakeBox(form.extents);
  } else if (form.kind == Form::Kind::Round) {
    form.radius = Max(form.radius, kSmallestExtent);
    bounds = AsCapsule().GetBounds();
    bullet = MakeRound(form.extents, form.radius);
  } else if (!form.mesh || (IsConvex() ? form.mesh->positions.empty() : form.mesh->TriangleCount() == 0)) {
    bullet = std::make_unique<btEmptyShape>();
  } else {
    for (Vec3 position : form.mesh->positions) bounds.Include(position * form.meshScale);
    IsConvex() ? MakeHull() : MakeTriangles();
  }
  // The mesh is needed only while building, so no pointer to it is kept.
  form.mesh = nullptr;
}

Shape::~Shape() = default;

void Shape::MakeHull() {
  btConvexHullComputer computer;
  computer.compute(&form.mesh->positions[0].x, sizeof(Vec3), static_cast<int>(form.mesh->positions.size()), 0, 0);
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (int i = 0; i < computer.vertices.size(); ++i) {
    // The computer's own vertices are rounded to a grid.
    hull->addPoint(ToBullet(form.mesh->positions[computer.original_vertex_index[i]] * form.meshScale), false);
  }
  hull->recalcLocalAabb();
  bullet = std::move(hull);
}

void Shape::MakeTriangles() {
  // One or three negative scales turn triangles inside out; swapping two corners turns them back.
  const int mirrored = form.meshScale.x * form.meshScale.y * form.meshScale.z < 0;
  triangles = std::make_unique<btTriangleMesh>();
  for (const auto& indices : form.mesh->slots) {
    const auto corner = [&](size_t i) { return ToBullet(form.mesh->positions[indices[i]] * form.meshScale); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      triangles->addTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
    }
  }
  // The shape refers to the triangle mesh, which is declared before it and so outlives it.
  bullet = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

Bounds Shape::WorldBounds(const Pose& pose) const {
  if (IsEmpty()) return {pose.position, pose.position};
  if (form.kind == Form::Kind::Round) {
    // Half length 0.5 and radius 0.3, turned onto x, reach 0.8 along x and 0.3 along the others.
    const Vec3 reach = glm::abs(pose.rotation * form.extents) + form.radius;
    return {pose.position - reach, pose.position + reach};
  }
  return bounds.Transformed(Compose(pose.position, pose.rotation));
}

}  // namespace vandrel::physics
