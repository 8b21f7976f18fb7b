#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace vandrel {

/// Cuts a box out of the `NavMesh` while it is enabled and standing still: for a thing with a body, which the bake
/// leaves out.
class NavObstacle final : public Component {
 public:
  explicit NavObstacle(Vec3 size = kOne, Vec3 center = kZero) : size(size), center(center) {}

  Vec3 size;
  Vec3 center;

  /// A box in the world.
  struct Block {
    Vec3 center;
    Quat rotation;
    Vec3 size;

    Bounds GetBounds() const { return Bounds::Around(kZero, size).Transformed(Compose(center, rotation)); }
  };
  /// What is cut out; empty while it moves.
  const std::optional<Block>& Cut() const { return cut; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { SetCut(std::nullopt); }
  Block Placed() const;
  void SetCut(const std::optional<Block>& value);

  std::optional<Block> cut;
  Block resting;
  float restingSince = 0;
};

}  // namespace vandrel
