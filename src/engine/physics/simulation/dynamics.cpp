/*
 * Runs Bullet under the engine's rules for what may collide. Dynamic actors join the Bullet world,
 * while fixed ones get only a broadphase proxy, which is enough for dynamic bodies to pair with
 * them. A pair is judged in stages: layer masks and groups when it forms, sleep and part rules
 * before the narrow phase, and the part rules again for the children of compounds. Contacts take
 * their friction and bounce from the two parts involved.
 */
#include "engine/physics/simulation/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

/// Anything that goes farther in a step was put there, and throws nothing.
constexpr float kLongestDrive = 1.5f;
constexpr float kSecondsToFallAsleep = 0.8f;
/// Slower impacts do not bounce.
constexpr float kBounceSpeed = 1;

const Actor& ActorOf(const btCollisionObject* object) { return *static_cast<const Actor*>(object); }

void Combine(Surface a, Surface b, btManifoldPoint& point) {
  // The geometric mean: 0.4 and 0.9 give 0.6, and one frictionless side makes the contact
  // frictionless. Bounce takes the livelier side, so 0.2 and 0.7 give 0.7.
  point.m_combinedFriction = std::sqrt(a.friction * b.friction);
  point.m_combinedRestitution = Max(a.bounce, b.bounce);
}

// Bullet calls this only for objects that carry CF_CUSTOM_MATERIAL_CALLBACK, hence that flag in
// Drive and Park.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                    const btCollisionObjectWrapper* b, int, int indexB) {
  Combine(ActorOf(a->getCollisionObject()).PartAt(indexA).surface,
          ActorOf(b->getCollisionObject()).PartAt(indexB).surface, point);
  return true;
}

bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* one = static_cast<const ColliderProxy*>(a->getUserPointer());
  const auto* other = static_cast<const ColliderProxy*>(b->getUserPointer());
  return !one || !other || one->Blocks(*other);
}

/// The layers that an actor is on, and those that block any of them.
std::pair<int, int> FilterOf(const Actor& actor) {
  // Both masks are unions and so let through too much; PartsCollide sorts out the parts. Bullet
  // copies them into the proxy, so a layer change counts only once the actor is added again.
  LayerMask own, blocking;
  for (const ColliderProxy* part : actor.parts) {
    own = own | LayerMask::Of(part->layer);
    blocking = blocking | World::Current().blocking[part->layer];
  }
  return {static_cast<int>(own.bits), static_cast<int>(blocking.bits)};
}

std::pair<btVector3, btVector3> BoundsOf(const Actor& actor) {
  btVector3 low, high;
  actor.getAabb(low, high);
  return {low, high};
}

}  // namespace

bool Actor::Drive(const Pose& pose, int& movers) {
  // Read before Park overwrites it, as the velocity is measured from here.
  const btTransform from = getWorldTransform();
  const Pose last = parkedAt;
  Park(pose);
  if (pose == last) return false;

  setCollisionFlags(CF_KINEMATIC_OBJECT | CF_CUSTOM_MATERIAL_CALLBACK);
  forceActivationState(ACTIVE_TAG);
  // The solver tells kinematic bodies apart by this index, which only members of its world are given.
  setWorldArrayIndex(movers++);
  // A jump of 2 m leaves here with the zero velocity from Park, yet still counts as a mover.
  if (Distance(pose.position, last.position) > kLongestDrive) return true;
  btVector3 linear, angular;
  btTransformUtil::calculateVelocity(from, getWorldTransform(), Time::kStep, linear, angular);
  setLinearVelocity(linear);
  setAngularVelocity(angular);
  approach = FromBullet(linear);
  return true;
}

void Actor::Park(const Pose& pose) {
  parkedAt = pose;
  approach = kZero;
  setWorldTransform(ToBullet(pose));
  setCollisionFlags(CF_STATIC_OBJECT | CF_CUSTOM_MATERIAL_CALLBACK);
  forceActivationState(ISLAND_SLEEPING);
  setLinearVelocity({0, 0, 0});
  setAngularVelocity({0, 0, 0});
  setIslandTag(-1);
  setCompanionId(-1);
}

Dynamics::Dynamics() {
  // These four are globals of Bullet and hold for every Dynamics in the process.
  gContactAddedCallback = OnContactAdded;
  gCompoundChildShapePairCallback = PartsCollide;
  gCompoundCompoundChildShapePairCallback = PartsCollide;
  gDeactivationTime = kSecondsToFallAsleep;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity({0, 0, 0});  // Bodies add their own, ahead of drag.
  // Bullet now refreshes the bounds of active bodies only, so one that is moved while asleep keeps
  // its old bounds.
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
}

void Dynamics::AddDynamic(Actor& actor) {
  const auto [own, blocking] = FilterOf(actor);
  world.addRigidBody(&actor, own, blocking);
  broadphase.balancer.CountInsertion();
}

void Dynamics::AddFixed(Actor& actor) {
  const auto [own, blocking] = FilterOf(actor);
  const auto [low, high] = BoundsOf(actor);
  // Creating the proxy already looks for pairs and calls the filter, so pose, flags, parts and
  // group must be set by now. The pointer goes in as btCollisionObject because the filter casts it
  // back to that type.
  actor.setBroadphaseHandle(broadphase.createProxy(low, high, actor.getCollisionShape()->getShapeType(),
                                                   static_cast<btCollisionObject*>(&actor), own, blocking,
                                                   &dispatcher));
  broadphase.balancer.CountInsertion();
}

void Dynamics::MoveFixed(Actor& actor) {
  const auto [low, high] = BoundsOf(actor);
  broadphase.setAabb(actor.getBroadphaseHandle(), low, high, &dispatcher);
}

void Dynamics::RemoveFixed(Actor& actor) {
  broadphase.destroyProxy(actor.getBroadphaseHandle(), &dispatcher);
  actor.setBroadphaseHandle(nullptr);
}

void Dynamics::DropContacts(Actor& actor) {
  if (btBroadphaseProxy* handle = actor.getBroadphaseHandle()) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &dispatcher);
  }
}

// With no substeps allowed, Bullet advances by exactly the time given.
void Dynamics::Step() { world.stepSimulation(Time::kStep, 0); }

std::span<btPersistentManifold* const> Dynamics::Manifolds() {
  return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

// Pairs are found as proxies move; what is left is to drop those that have parted.
void Dynamics::Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The base class's own pass is replaced, and only that would move proxies into the second tree,
  // so the first holds them all.
  balancer.Balance(m_sets[0]);
  btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
  // Backwards, because a removal moves the last pair into the gap, and that one has been checked.
  for (int i = pairs.size() - 1; i >= 0; --i) {
    auto* a = static_cast<btDbvtProxy*>(pairs[i].m_pProxy0);
    auto* b = static_cast<btDbvtProxy*>(pairs[i].m_pProxy1);
    if (!Intersect(a->leaf->volume, b->leaf->volume)) m_paircache->removeOverlappingPair(a, b, dispatcher);
  }
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
  const Actor& one = ActorOf(static_cast<btCollisionObject*>(a->m_clientObject));
  const Actor& other = ActorOf(static_cast<btCollisionObject*>(b->m_clientObject));
  if (one.isStaticOrKinematicObject() && other.isStaticOrKinematicObject()) return false;
  // Zero means no group: two actors of group 7 ignore each other, two of group 0 do not.
  return one.group == 0 || one.group != other.group;
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!a->isActive() && !b->isActive()) return false;
  // The parts of a compound are asked one by one later.
  return PartsCollide(a->getCollisionShape(), b->getCollisionShape());
}

}  // namespace vandrel::physics
