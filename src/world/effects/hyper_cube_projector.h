#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

class LineRenderer;
class Renderer;

/// A four-dimensional cube that turns in real time, drawn as its 32 edges projected into our space. It is redrawn only
/// while its parent's renderer is in view.
class HyperCubeProjector : public Component {
 public:
  static constexpr int kVertices = 16, kEdges = 32;

  Ref<Object> parent;
  Ref<Renderer> parentRenderer;
  /// The projection's scale.
  float k = 16;
  /// The normal of the hyperplane that it is projected onto.
  Vec4 cameraRay{1, 0, 0, 1};
  Vec4 cubePosition{4, 0, 0, 0};
  std::array<Ref<LineRenderer>, kEdges> Lines;
  /// Vertex i has -1 in a place where i has a 1 bit: (bit 3, bit 2, bit 1, bit 0).
  std::array<Vec4, kVertices> v = Corners();
  std::array<Vec3, kVertices> vertices;
  int currentIndex = 0;

  /// The 16 points, at real time `seconds`.
  std::array<Vec3, kVertices> Projection(float k, Vec4 n, const std::array<Vec4, kVertices>& v, Vec4 cubePos,
                                         float seconds) const;
  void DrawHyperCube(const std::array<Vec3, kVertices>& points);
  /// The colour is not used.
  void DrawLine(Vec3 p1, Vec3 p2, Color color);
  /// Projects and draws once.
  void Compute();

  static std::array<Vec4, kVertices> Corners();

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vandrel
