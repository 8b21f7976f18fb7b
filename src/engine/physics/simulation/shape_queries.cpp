/*
 * Answers closest point, cast and overlap queries in the shape's own space and hands out its
 * triangles. ForEachPiece breaks a shape into convex pieces, either the shape itself or one
 * triangle at a time. A piece finds the nearest points between its core and a capsule's segment,
 * and that distance is compared with the two radii. Rays against triangle meshes and tests between
 * two shapes that are not round go to Bullet's own routines instead.
 */
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/shape.h"

namespace vandrel::physics {
namespace {

/// A cast has arrived when it is this close.
constexpr float kTouching = 2e-4f;
/// Points closer together than this give no trustworthy normal.
constexpr float kShortestNormal = 2e-3f;
constexpr int kMostAdvances = 32;
// Eighteen halvings narrow a 10 m segment to about 0.04 mm.
constexpr int kBisections = 18;

/// The nearest points of a shape's core and a segment; the same point when they meet.
struct Nearest {
  Vec3 onCore;
  Vec3 onSegment;

  float Distance() const { return vandrel::Distance(onCore, onSegment); }
};

/// The distance to a convex thing falls and then rises along a segment, so bisection finds its least.
Nearest NearestByProjection(Vec3 a, Vec3 b, auto project) {
  const auto at = [&](Vec3 point) { return Nearest{project(point), point}; };
  // The sign tells whether the distance grows towards `b`. `along` is a copy, since `a` and `b`
  // move closer together below. A single point gives zero and so returns at once.
  const auto slope = [along = b - a](const Nearest& pair) { return Dot(pair.onSegment - pair.onCore, along); };
  if (const Nearest first = at(a); slope(first) >= 0) return first;
  Nearest found = at(b);
  if (slope(found) <= 0) return found;
  for (int i = 0; i < kBisections && slope(found) != 0; ++i) {
    found = at((a + b) / 2);
    (slope(found) < 0 ? a : b) = found.onSegment;
  }
  return found;
}

/// Without their margins; nothing when they meet.
std::optional<Nearest> NearestBetween(const btConvexShape& one, const btConvexShape& other, const Pose& otherPose) {
  btGjkEpaSolver2::sResults result;
  // The first shape stays at the origin, so both witness points come back in its space.
  if (!btGjkEpaSolver2::Distance(&one, btTransform::getIdentity(), &other, ToBullet(otherPose), {0, 1, 0}, result)) {
    return std::nullopt;
  }
  return Nearest{FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
}

/// Something convex: all points within `form.radius` of a core.
struct Piece {
  const Form& form;
  const btConvexShape& bullet;

  Nearest NearestTo(Vec3 a, Vec3 b) const {
    const Vec3 extents = form.extents;
    if (form.kind == Form::Kind::Box || form.kind == Form::Kind::Round) {
      // A capsule's core is a box that is flat along two axes.
      return NearestByProjection(a, b, [=](Vec3 point) { return glm::clamp(point, -extents, extents); });
    }
    btVector3 ends[] = {ToBullet(a), ToBullet(b)};
    const btConvexPointCloudShape segment(ends, 2, {1, 1, 1}, false);
    // When they meet, two equal points stand for a distance of zero.
    return NearestBetween(bullet, segment, {}).value_or(Nearest{a, a});
  }

  bool Overlaps(const Capsule& capsule) const {
    return NearestTo(capsule.a, capsule.b).Distance() <= form.radius + capsule.radius;
  }

  /// Advances again and again to the plane that separates the two, which can never overshoot.
  std::optional<ShapeHit> Cast(const Capsule& capsule, Vec3 direction, float distance) const {
    ShapeHit hit;
    // A sphere of radius 0.5 sent along x from -3 at a box of half size 1 is 2 from it, a gap of
    // 1.5. It advances by 1.5, finds no gap left, and reports distance 1.5 at x = -1.
    for (int i = 0; i < kMostAdvances; ++i) {
      const Vec3 moved = direction * hit.distance;
      const Nearest nearest = NearestTo(capsule.a + moved, capsule.b + moved);
      const float apart = nearest.Distance();
      const float gap = apart - form.radius - capsule.radius;
      // Touching at the start counts as inside, and the hit then carries no point or normal.
      if (i == 0 && gap <= 0) return ShapeHit{.startedInside = true};

      const bool arrived = i > 0 && gap <= kTouching;
      // Until arrival there is a gap, so `apart` is not zero. A ray that arrives has almost
      // nothing left to divide by, and keeps the normal of the advance before.
      if (!arrived || apart > kShortestNormal) hit.normal = (nearest.onSegment - nearest.onCore) / apart;
      hit.point = nearest.onCore + hit.normal * form.radius;
      if (arrived) return hit;

      // Only the part of the motion along the normal closes the gap: at 45 degrees a gap of 1
      // takes 1.41 of travel. Sideways or receding motion is a miss, as is running out of
      // advances.
      const float approach = -Dot(hit.normal, direction);
      if (approach <= 1e-6f) break;
      hit.distance += gap / approach;
      if (hit.distance > distance) break;
    }
    return std::nullopt;
  }
};

template <class Visit>
struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(Visit visit) : visit(visit) {}
  void processTriangle(btVector3* corners, int, int) override { visit(corners); }
  Visit visit;
};

void ForEachTriangle(const btCollisionShape& mesh, const Bounds& near, auto visit) {
  TriangleVisitor visitor(visit);
  static_cast<const btConcaveShape&>(mesh).processAllTriangles(&visitor, ToBullet(near.min), ToBullet(near.max));
}

struct NearestFrontFace : btTriangleRaycastCallback {
  NearestFrontFace(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}
  btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
    normal = FromBullet(faceNormal);
    // Bullet takes this as its new limit, so that later reports are nearer and the last normal
    // belongs to the nearest face.
    return fraction;
  }
  std::optional<Vec3> normal;
};

/// How much of a convex shape Bullet keeps as margin around its core, beyond its true surface excepted.
float InnerMargin(const btConvexShape& shape) {
  // A box's margin lies inside its true size, while the margins of hulls and triangles lie outside
  // and are left out.
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? shape.getMargin() : 0;
}

}  // namespace

template <class Visit>
void Shape::ForEachPiece(const Bounds& near, Visit visit) const {
  if (IsEmpty()) return;
  if (IsConvex()) return visit(Piece{form, static_cast<const btConvexShape&>(*bullet)});
  ForEachTriangle(*bullet, near, [&](const btVector3* corners) {
    // The triangle shape lives only for this call, so `visit` must not keep the piece.
    visit(Piece{form, btTriangleShape(corners[0], corners[1], corners[2])});
  });
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
  Vec3 closest;
  float least = kInfinity;
  ForEachPiece(bounds, [&](const Piece& piece) {
    const Nearest nearest = piece.NearestTo(point, point);
    if (nearest.Distance() >= least) return;
    least = nearest.Distance();
    // From the core at most `radius` towards the point: a sphere of radius 0.5 asked from 2 away
    // answers 0.5 from its centre.
    closest = MoveTowards(nearest.onCore, point, form.radius);
  });
  return closest;
}

std::optional<ShapeHit> Shape::Cast(const Capsule& capsule, Vec3 direction, float distance) const {
  if (IsEmpty()) return std::nullopt;
  Bounds path = capsule.GetBounds();
  if (!IsConvex()) {
    // Nothing lies beyond the far side of the mesh, and a shorter cast is a more precise one.
    distance = Min(distance, Distance(capsule.a, bounds.Center()) + Length(bounds.Size()) + Length(path.Size()) + 1);
    if (path.min == path.max) return CastRayAtTriangles(capsule.a, direction, distance);
    path.Include(capsule.Placed({direction * distance}).GetBounds());
  }
  std::optional<ShapeHit> nearest;
  ForEachPiece(path, [&](const Piece& piece) {
    if (nearest && nearest->startedInside) return;
    // Each hit shortens the reach for the pieces after it, so what remains is the nearest.
    if (const auto hit = piece.Cast(capsule, direction, nearest ? nearest->distance : distance)) nearest = hit;
  });
  return nearest;
}

std::optional<ShapeHit> Shape::CastRayAtTriangles(Vec3 origin, Vec3 direction, float distance) const {
  NearestFrontFace face(origin, origin + direction * distance);
  static_cast<btBvhTriangleMeshShape&>(*bullet).performRaycast(&face, face.m_from, face.m_to);
  if (!face.normal) return std::nullopt;
  distance *= face.m_hitFraction;
  return ShapeHit{origin + direction * distance, *face.normal, distance};
}

bool Shape::Overlaps(const Capsule& capsule) const {
  bool found = false;
  // A mesh is only its surface here: a capsule wholly within it, touching no triangle, does not
  // overlap.
  ForEachPiece(capsule.GetBounds(), [&](const Piece& piece) { found = found || piece.Overlaps(capsule); });
  return found;
}

bool Shape::Overlaps(const Shape& other, const Pose& otherPose) const {
  if (other.IsEmpty()) return false;
  if (other.form.kind == Form::Kind::Round) return Overlaps(other.AsCapsule().Placed(otherPose));
  // Swaps the roles, which takes the inverse pose to bring this capsule into the other's space.
  if (form.kind == Form::Kind::Round) return other.Overlaps(AsCapsule().Placed(otherPose.Inverted()));

  const auto& convex = static_cast<const btConvexShape&>(*other.bullet);
  bool found = false;
  ForEachPiece(other.WorldBounds(otherPose), [&](const Piece& piece) {
    if (found) return;
    const std::optional<Nearest> nearest = NearestBetween(piece.bullet, convex, otherPose);
    // Two boxes with margins of 0.02 touch once their cores are 0.04 apart.
    found = !nearest || nearest->Distance() <= InnerMargin(piece.bullet) + InnerMargin(convex);
  });
  return found;
}

std::vector<Vec3> Shape::Triangles(const Bounds& near) const {
  std::vector<Vec3> corners;
  if (IsEmpty()) return corners;
  if (!IsConvex()) {
    ForEachTriangle(*bullet, near, [&](const btVector3* triangle) {
      for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(triangle[i]));
    });
  } else if (form.kind == Form::Kind::Box) {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.f, 1.f}) {
        Vec3 out, across, along;
        out[axis] = side;
        // The sign also turns the winding, so that both faces of an axis run counter-clockwise
        // from outside. Six faces of two triangles make 36 corners.
        across[(axis + 1) % 3] = side;
        along[(axis + 2) % 3] = 1;
        for (const Vec2& at : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
          corners.push_back((out + across * at.x + along * at.y) * form.extents);
        }
      }
    }
  } else {
    btShapeHull facets(static_cast<const btConvexShape*>(bullet.get()));
    facets.buildHull(0);
    for (int i = 0; i < facets.numIndices(); ++i) {
      corners.push_back(FromBullet(facets.getVertexPointer()[facets.getIndexPointer()[i]]));
    }
  }
  return corners;
}

}  // namespace vandrel::physics
