#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/collider_tree.h"

namespace vandrel::physics {

/// What Bullet collides: a dynamic body with all its solid colliders, or one solid collider that is not on such a body.
struct Actor : btRigidBody {
  Actor() : btRigidBody(0, nullptr, nullptr) {}

  /// The collider behind a contact's shape index.
  ColliderProxy& PartAt(int index) const { return *parts[index > 0 && index < std::ssize(parts) ? index : 0]; }
  /// For one that is not dynamic: puts it at `pose`, with the velocity that it took to get there in a step.
  /// `movers` counts those that moved in this step. False if it was there already.
  bool Drive(const Pose& pose, int& movers);
  /// For one that is not dynamic: leaves it at rest at `pose`.
  void Park(const Pose& pose);

  std::vector<ColliderProxy*> parts;
  uint64_t group = 0;
  /// Its velocity before this step's contacts and joints.
  Vec3 approach;
  Pose parkedAt;
};

/// Bullet's world, with the game's rules for what collides. Actors that are not dynamic are known to the broad phase
/// only, so that a step spends no time on those that stand still.
class Dynamics {
 public:
  Dynamics();

  void AddDynamic(Actor& actor);
  void RemoveDynamic(Actor& actor) { world.removeRigidBody(&actor); }
  void AddFixed(Actor& actor);
  void MoveFixed(Actor& actor);
  void RemoveFixed(Actor& actor);
  /// Forgets its contacts, so that they are judged afresh.
  void DropContacts(Actor& actor);
  void Add(btTypedConstraint& constraint) { world.addConstraint(&constraint); }
  void Remove(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

  void Step();
  std::span<btPersistentManifold* const> Manifolds();

 private:
  struct Broadphase : btDbvtBroadphase {
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    TreeBalancer balancer;
  };
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  PairFilter filter;
  Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace vandrel::physics
