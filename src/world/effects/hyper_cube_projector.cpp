/*
 * Draws a turning four-dimensional cube as lines in space. `Corners` gives its 16 corners,
 * `Projection` turns them with real time and brings them down to three dimensions, and
 * `DrawHyperCube` joins them, handing each edge to the next renderer in `Lines`.
 */
#include "world/effects/hyper_cube_projector.h"

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace vandrel {

std::array<Vec4, HyperCubeProjector::kVertices> HyperCubeProjector::Corners() {
  std::array<Vec4, kVertices> corners;
  const auto sign = [](int i, int bit) { return (i >> bit & 1) ? -1.f : 1.f; };
  // Each bit of the index picks the sign on one axis, bit 3 for x down to bit 0 for w: 5 is 0101,
  // giving (1, -1, 1, -1).
  for (int i = 0; i < kVertices; ++i) corners[i] = {sign(i, 3), sign(i, 2), sign(i, 1), sign(i, 0)};
  return corners;
}

void HyperCubeProjector::OnStart() {
  if (parent) parentRenderer = parent->Get<Renderer>();
  // Gives the lines their points once, whether or not the parent is visible; without a parent
  // renderer they stay like this.
  Compute();
}

void HyperCubeProjector::OnFrame() {
  if (parentRenderer && parentRenderer->IsVisible()) Compute();
}

void HyperCubeProjector::Compute() {
  vertices = Projection(k, cameraRay, v, cubePosition, Time::Real());
  DrawHyperCube(vertices);
}

std::array<Vec3, HyperCubeProjector::kVertices> HyperCubeProjector::Projection(float k, Vec4 n,
                                                                               const std::array<Vec4, kVertices>& v,
                                                                               Vec4 cubePos, float seconds) const {
  std::array<Vec3, kVertices> points;
  const float c = std::cos(seconds), s = std::sin(seconds);
  for (int i = 0; i < kVertices; ++i) {
    const Vec4 x = v[i];
    // A rotation in the x-w plane, so y and z do not change before the offset is added.
    const Vec4 q = Vec4(x.x * c - x.w * s, x.y, x.z, x.x * s + x.w * c) + cubePos;
    // Scales the corner along its ray from the origin onto the hyperplane through `k * n` at right
    // angles to `n`. With k = 1, n = (0, 0, 0, 1) and q = (1, 1, 1, 2), f is 0.5 and the point
    // (0.5, 0.5, 0.5). `cubePos` must keep `dot(q, n)` away from zero.
    const float f = k * glm::dot(n, n) / glm::dot(q, n);
    points[i] = Vec3(q) * f + object.Position();
  }
  return points;
}

void HyperCubeProjector::DrawHyperCube(const std::array<Vec3, kVertices>& p) {
  // Corners joined by an edge differ in one bit. Each loop starts from the 8 corners with its bit
  // clear, so the four loops draw 32 edges, none twice.
  for (int i = 0; i < 8; ++i) DrawLine(p[i], p[i + 8], kWhite);
  for (int i : {0, 1, 2, 3, 8, 9, 10, 11}) DrawLine(p[i], p[i + 4], kWhite);
  for (int i : {0, 1, 4, 5, 8, 9, 12, 13}) DrawLine(p[i], p[i + 2], kWhite);
  for (int i : {0, 2, 4, 6, 8, 10, 12, 14}) DrawLine(p[i], p[i + 1], kWhite);
}

void HyperCubeProjector::DrawLine(Vec3 p1, Vec3 p2, Color) {
  if (const Ref<LineRenderer>& line = Lines[currentIndex]) {
    line->points.resize(2);
    line->points[0] = p1;
    line->points[1] = p2;
  }
  // Advances past an empty slot too, so the edges after it keep their own renderers.
  currentIndex = (currentIndex + 1) % kEdges;
}

}  // namespace vandrel
