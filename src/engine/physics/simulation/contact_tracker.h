#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace vandrel::physics {

/// Follows which colliders touch from step to step, and calls the trigger and collision hooks.
class ContactTracker {
 public:
  /// Finds everything first, so that the hooks are free to change the scene.
  void Report(World& world);

 private:
  struct Pair {
    Pair(const ColliderProxy& one, const ColliderProxy& other);
    /// Neither has been disabled since they met.
    bool IsIntact() const;

    /// The two ids, the lower first.
    uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  /// Two solid colliders in contact, as `a` sees it.
  struct Touch : Pair {
    std::array<Contact, MANIFOLD_CACHE_SIZE> contacts;
    int contactCount = 0;
    Vec3 impulse;
    Vec3 relativeVelocity;
    bool asleep = false;
  };

  using TriggerHook = void (Component::*)(Collider&);
  using CollisionHook = void (Component::*)(const Collision&);

  std::vector<Pair> FindOverlaps(World& world) const;
  static std::vector<Touch> FindTouches(World& world);
  static void Send(const Pair& pair, TriggerHook hook);
  void Send(const Touch& touch, CollisionHook hook);

  /// Both in the order of their keys.
  std::vector<Pair> overlaps;
  std::vector<Touch> touches;
  std::vector<Contact> spareContacts;
};

}  // namespace vandrel::physics
