#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace vandrel {

/// Where a cast met a collider.
struct RayHit {
  Ref<Collider> collider;
  /// On the collider's surface.
  Vec3 point;
  Vec3 normal;
  /// How far the cast went.
  float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// What colliders on two layers do when they meet.
enum class LayerContact {
  None,
  /// Solid colliders pass through each other, but triggers are raised.
  TriggersOnly,
  Full,
};

/// Queries see every enabled collider where its transform has it now, and use their own masks, not the layer matrix.
/// Directions need not be of unit length; a zero one misses. A capsule is the centres of its two ends and a radius.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

// The nearest hit. These pass over a collider that they start in.

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                 LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance = kInfinity,
                                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);

// One hit for each collider, nearest first. A ray misses what it starts in; a sphere or capsule reports that with
// distance 0, a zero point and a normal against its direction.

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kInfinity,
                               LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::vector<RayHit> CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance = kInfinity,
                                   LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);

// The colliders that touch, hold or lie inside a shape, in the order they were enabled.

Refs<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                             Triggers triggers = Triggers::Hit);
Refs<Collider> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = LayerMask::All(),
                              Triggers triggers = Triggers::Hit);
/// Compares bounds only.
Refs<Collider> OverlapBounds(const Bounds& bounds, LayerMask mask = LayerMask::All(),
                             Triggers triggers = Triggers::Hit);

/// Sets `layer` against each of `others`, both ways. All pairs start as `Full`.
void SetLayerContact(int layer, LayerMask others, LayerContact contact);
/// The layers whose solid colliders block those of `layer`.
LayerMask BlockingLayers(int layer);
/// Makes two colliders neither collide nor raise triggers with each other.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// Whether a query first takes up the transforms written since the last step. It does until this is switched off;
/// then a moved collider is found where it was until the next step or `SyncTransforms`.
bool AutoSyncTransforms();
void SetAutoSyncTransforms(bool on);
/// Takes up every transform written since the last step.
void SyncTransforms();

/// Raised when a solid collider that has no body is enabled or disabled, with its layer and bounds.
Event<int, const Bounds&>& SceneryChanged();

}  // namespace Physics
}  // namespace vandrel
