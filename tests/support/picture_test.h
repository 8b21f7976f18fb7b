/*
 * Draws a frame on request and reads colours back from its pixels. Draw has to run first, since
 * there are no pixels before it.
 */
#pragma once

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace vandrel {

/// A small screen and a camera 10 m behind the origin that looks at it, against black.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    host.size = {160, 120};
    Quality().level = 2;
    camera.clear = Camera::Clear::Color;
  }

  DrawStats Draw() {
    // Asked for before the frame runs, so that it is that frame which gets drawn.
    host.DrawNextFrame();
    RunFrames();
    pixels = host.ReadPixels();
    return Rendering::Stats();
  }

  /// What the last picture shows at a point of the world.
  Color At(Vec3 point) const { return AtPixel(Vec2(camera.WorldToScreenPoint(point))); }
  Color AtPixel(Vec2 point) const {
    // The rows start at the top while points count up from the bottom, with four bytes to a pixel.
    // On 160 x 120, point (10, 0) is in row 119 and begins at byte (119 * 160 + 10) * 4 = 76200.
    const uint8_t* at =
        &pixels.at(((host.size.height - 1 - FloorToInt(point.y)) * host.size.width + FloorToInt(point.x)) * 4);
    return {at[0] / 255.f, at[1] / 255.f, at[2] / 255.f};
  }

  /// Two metres wide, facing the camera.
  static std::shared_ptr<Mesh> Square(Color color = kWhite) {
    Mesh mesh{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}},
              .colors = std::vector(4, color),
              .uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
              .slots = {{0, 1, 2, 2, 1, 3}}};
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return std::make_shared<Mesh>(mesh);
  }

  MeshRenderer& Show(std::shared_ptr<Mesh> mesh, Vec3 position = kZero, std::shared_ptr<Material> material = nullptr) {
    MeshRenderer& renderer = Scenes::Active().Create("Shown", position).Add<MeshRenderer>(mesh, material);
    renderer.castShadows = false;
    return renderer;
  }

  // A member, so it exists before the constructor's body sets how it clears.
  Camera& camera = Make<Camera>({0, 0, -10});

 private:
  std::vector<uint8_t> pixels;
};

inline testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.03f) {
  return Near(Vec3(actual.r, actual.g, actual.b), Vec3(expected.r, expected.g, expected.b), tolerance);
}

}  // namespace vandrel
