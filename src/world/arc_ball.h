#pragma once

#include "engine/core/component.h"

namespace vandrel::Slicewell {

/// Moves its object over a sphere round the world's origin, always looking at it: sideways input orbits about the
/// view's up axis, forward input over the top. Its distance eases toward `targetRadius`.
class ArcBall : public Component {
 public:
  float radius = 5;
  float targetRadius = 8;
  float mouseX = 0;
  float mouseZ = 0;
  Vec3 up{0, 1, 0};
  Vec3 right{0, 0, 1};
  Vec3 newPosition;
  float camSpeed = 1;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vandrel::Slicewell
