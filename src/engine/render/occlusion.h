#pragma once

#include "engine/core/geometry.h"
#include "engine/render/listed.h"

namespace vandrel {

/// Declares a box inside its object's mesh that nothing can be seen through, so that what is behind it is not drawn. It
/// counts while the object's renderer is in the picture.
class Occluder : public Listed<Occluder> {
 public:
  explicit Occluder(const Bounds& box) : box(box) {}

  /// In the object's space.
  Bounds box;
};

/// What the largest occluders in a picture hide from its eye.
class Occlusion {
 public:
  Occlusion(const Mat4& worldToClip, Vec3 eye, LayerMask mask);

  /// Only finds what one occluder hides alone.
  bool Hides(const Bounds& bounds) const;

 private:
  struct Wall {
    Bounds box;
    Mat4 worldToLocal;
    Vec3 localEye;
    float apparentSize;

    bool Hides(Vec3 point) const;
  };
  std::vector<Wall> walls;
};

}  // namespace vandrel
