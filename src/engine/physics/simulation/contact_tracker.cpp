/*
 * Finds which colliders overlap a trigger and which touch, and tells their components what began,
 * lasts or ended since the previous report. Overlaps are carried over and tested again only for
 * stirred colliders, while touches are read anew from Bullet's manifolds. Both lists are sorted by
 * pair key, so Compare can walk old and new side by side. They are complete before the first hook
 * runs, and since a hook may change the world, Send checks each pair again.
 */
#include "engine/physics/simulation/contact_tracker.h"

#include "engine/physics/simulation/world.h"

namespace vandrel::physics {
namespace {

/// Bullet also keeps points that are merely near.
constexpr float kTouchingGap = 0.01f;

// Sorts by key and keeps the first found of equal keys, because ties are ordered by index: keys 7,
// 3, 7 give the entries at 1 and 0.
template <class T>
void SortByKey(std::vector<T>& pairs) {
  std::vector<std::pair<uint64_t, size_t>> order;
  order.reserve(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) order.emplace_back(pairs[i].key, i);
  std::ranges::sort(order);
  std::vector<T> sorted;
  sorted.reserve(pairs.size());
  for (const auto& [key, index] : order) {
    if (sorted.empty() || sorted.back().key != key) sorted.push_back(pairs[index]);
  }
  pairs = std::move(sorted);
}

// Needs both lists sorted and free of duplicates. With 2, 5 before and 5, 9 now, it calls exit for
// 2, stay for 5 and enter for 9.
template <class T>
void Compare(const std::vector<T>& before, const std::vector<T>& now, auto enter, auto stay, auto exit) {
  auto old = before.begin();
  for (const T& pair : now) {
    for (; old != before.end() && old->key < pair.key; ++old) exit(*old);
    if (old != before.end() && old->key == pair.key) {
      ++old;
      stay(pair);
    } else {
      enter(pair);
    }
  }
  for (; old != before.end(); ++old) exit(*old);
}

/// The objects whose components hear of a collider's contacts.
struct Listeners {
  explicit Listeners(Collider& collider) : own(collider.object) {
    const BodyProxy* proxy = collider.Proxy().body;
    // Left null when the collider sits on the body's own object, which would otherwise hear of
    // everything twice.
    body = proxy && &proxy->owner.object != &own ? &proxy->owner.object : nullptr;
  }

  void Notify(auto hook) const {
    // Asked at each call, since an earlier hook may have destroyed the object.
    if (!own.IsDestroyed()) own.Notify(hook);
    if (body && !body->IsDestroyed()) body->Notify(hook);
  }

  Object& own;
  Object* body;
};

}  // namespace

// The smaller id goes into the upper half, so the key is the same in either order: ids 9 and 4
// both ways give 4 << 32 | 9.
ContactTracker::Pair::Pair(const ColliderProxy& one, const ColliderProxy& other)
    : key(uint64_t{std::min(one.id, other.id)} << 32 | std::max(one.id, other.id)), a(one.owner), b(other.owner) {}

// Ids change when a collider is disabled or enabled again, so a pair from before that no longer
// matches its key.
bool ContactTracker::Pair::IsIntact() const { return a && b && Pair(a->Proxy(), b->Proxy()).key == key; }

void ContactTracker::Report(World& world) {
  // FindOverlaps reads the previous `overlaps`, which is still in place because the exchange
  // assigns only after its argument has been worked out.
  const std::vector<Pair> oldOverlaps = std::exchange(overlaps, FindOverlaps(world));
  const std::vector<Touch> oldTouches = std::exchange(touches, FindTouches(world));

  Compare(
      oldOverlaps, overlaps, [](const Pair& pair) { Send(pair, &Component::OnTriggerEnter); },
      [](const Pair& pair) { Send(pair, &Component::OnTriggerStay); },
      [](const Pair& pair) { Send(pair, &Component::OnTriggerExit); });
  Compare(
      oldTouches, touches, [this](const Touch& touch) { Send(touch, &Component::OnCollisionEnter); },
      [this](const Touch& touch) {
        // A sleeping pair stays in the list without a call, so it gets neither an exit nor a
        // second enter on waking.
        if (!touch.asleep) Send(touch, &Component::OnCollisionStay);
      },
      [this](const Pair& parted) { Send(Touch{parted}, &Component::OnCollisionExit); });
}

std::vector<ContactTracker::Pair> ContactTracker::FindOverlaps(World& world) const {
  std::vector<Pair> found;
  for (const Pair& pair : overlaps) {
    if (pair.IsIntact() && !pair.a->Proxy().stirred && !pair.b->Proxy().stirred) found.push_back(pair);
  }
  for (const Ref<Collider>& collider : world.stirredColliders) {
    if (!collider) continue;
    ColliderProxy& one = collider->Proxy();
    // One that is still marked will find this one when its own turn comes.
    const auto test = [&](const ColliderProxy& other) {
      if (!other.stirred && one.RaisesTriggerWith(other)) found.emplace_back(one, other);
    };
    const LayerMask sensed = world.sensing[one.layer];
    if (one.IsPresent()) world.triggers.ForEachIn(one.bounds, sensed, test);
    if (one.IsPresent() && one.trigger) world.solids.ForEachIn(one.bounds, sensed, test);
    // Cleared only after its own searches. Until then the mark also keeps it from being paired
    // with itself, and afterwards a stirred neighbour further on can find it.
    one.stirred = false;
  }
  world.stirredColliders.clear();
  SortByKey(found);
  return found;
}

std::vector<ContactTracker::Touch> ContactTracker::FindTouches(World& world) {
  std::vector<Touch> found;
  for (const btPersistentManifold* manifold : world.dynamics.Manifolds()) {
    if (manifold->getNumContacts() == 0) continue;
    const auto& a = *static_cast<const Actor*>(manifold->getBody0());
    const auto& b = *static_cast<const Actor*>(manifold->getBody1());
    const btManifoldPoint& first = manifold->getContactPoint(0);
    Touch touch{{a.PartAt(first.m_index0), b.PartAt(first.m_index1)}};
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      // A point beyond the gap still counts if it carried an impulse: at 0.02 apart it is skipped
      // only when it pushed nothing.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      const Vec3 normal = FromBullet(point.m_normalWorldOnB);
      touch.contacts[touch.contactCount++] = {FromBullet(point.getPositionWorldOnB()), normal};
      // Bullet's normal points from b towards a, so the sum is the push that a received.
      touch.impulse += normal * point.getAppliedImpulse();
    }
    // Uses the velocities noted in BeginStep, before the contact changed them.
    touch.relativeVelocity = b.approach - a.approach;
    touch.asleep = !a.isActive() && !b.isActive();
    if (touch.contactCount > 0) found.push_back(touch);
  }
  SortByKey(found);
  return found;
}

void ContactTracker::Send(const Pair& pair, TriggerHook hook) {
  if (!pair.IsIntact()) return;
  // Both are looked up before any hook runs, as a hook on one side could detach the other collider
  // from its body.
  const Listeners ofA(*pair.a), ofB(*pair.b);
  ofA.Notify([&](Component& component) { (component.*hook)(*pair.b); });
  ofB.Notify([&](Component& component) { (component.*hook)(*pair.a); });
}

void ContactTracker::Send(const Touch& touch, CollisionHook hook) {
  if (!touch.IsIntact()) return;
  const Listeners ofA(*touch.a), ofB(*touch.b);
  // One buffer passes through both collisions and back, so its memory serves again for the next
  // touch.
  spareContacts.assign(touch.contacts.begin(), touch.contacts.begin() + touch.contactCount);
  Collision forA{*touch.a, *touch.b, std::move(spareContacts), touch.impulse, touch.relativeVelocity};
  ofA.Notify([&](Component& component) { (component.*hook)(forA); });

  Collision forB{*touch.b, *touch.a, std::move(forA.contacts), -touch.impulse, -touch.relativeVelocity};
  // Turned round along with the impulse and velocity, so each side sees the contact from its own
  // point of view.
  for (Contact& contact : forB.contacts) contact.normal = -contact.normal;
  ofB.Notify([&](Component& component) { (component.*hook)(forB); });
  spareContacts = std::move(forB.contacts);
}

}  // namespace vandrel::physics
