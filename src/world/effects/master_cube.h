#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

#include "engine/core/component.h"

namespace vandrel {

struct Mesh;

enum class FaceSide { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

/// Tiles the texture of a box mesh by the box's size, so that boxes of any proportions share one material.
class MasterCube : public Component {
 public:
  struct UV {
    /// Into the mesh's UVs.
    int index = 0;
    /// The UV there when the entry was made.
    Vec2 position;
  };
  struct Face {
    FaceSide side = FaceSide::Front;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    std::vector<UV> uvs;
  };

  std::shared_ptr<const Mesh> mesh;
  Face front{FaceSide::Front}, back{FaceSide::Back}, right{FaceSide::Right}, left{FaceSide::Left}, top{FaceSide::Top},
      bottom{FaceSide::Bottom};
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  /// Degrees.
  float rotation = 0;

  /// Rewrites the UVs that this face lists.
  void meshTranform(const Face& faceSide);

 private:
  void OnStart() override;
};

}  // namespace vandrel
