#pragma once

#include <array>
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

  /// Where the box stood when it was cut out; empty while it moves.
  const std::optional<Mat4>& Cut() const { return cut; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { SetCut(std::nullopt); }
  /// Takes the unit cube to the box.
  Mat4 BoxToWorld() const;
  void SetCut(const std::optional<Mat4>& value);

  std::optional<Mat4> cut;
  Mat4 restingPlace;
  float restingSince = 0;
};

}  // namespace vandrel
