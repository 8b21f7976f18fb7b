#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace vandrel {

class NavAgent;

namespace navigation {
class Crowd;
class TileSet;
}  // namespace navigation

/// The ground that agents can walk in a scene. It is baked, when first needed, from the solid colliders that have no
/// body, and mends itself when such a collider is enabled, disabled or destroyed. A scene has at most one.
class NavMesh final : public Component {
 public:
  NavMesh();
  ~NavMesh() override;

  LayerMask layers = LayerMask::All();
  /// The part of the world to bake. Left empty, it is what the colliders cover. At most 600 m a side.
  Bounds area;
  /// The walker that it is made for.
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float stepHeight = 0.5f;
  float maxSlope = 45;

  /// The walkable point nearest to `point`, if one lies within `maxDistance`.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

  /// For the navigation module: the enabled one, or null, and its parts.
  static Ref<NavMesh> Current();
  navigation::Crowd& GetCrowd();
  /// Has the mesh within `bounds` baked again over the next frames.
  void Invalidate(const Bounds& bounds);
  void Advance(std::span<NavAgent* const> agents, float seconds);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::unique_ptr<navigation::TileSet> tiles;
  std::unique_ptr<navigation::Crowd> crowd;
};

}  // namespace vandrel
