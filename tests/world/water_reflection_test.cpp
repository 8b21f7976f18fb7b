/*
 * Checks the matrices behind a planar water reflection, then the reflection at work on a square of
 * water. The fixture builds the water with its material and mirror, and each Draw renders one
 * picture, during which the mirror may draw its own texture first. The tests tell whether it did
 * from LastDrawnFrame and from what its camera rendered.
 */
#include "world/water_reflection.h"

#include "content/art/water.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

TEST(WaterReflectionMaths, TheMirrorFlipsAcrossItsPlaneAndTheNearPlaneBecomesTheClipPlane) {
  // The plane y = -1.
  const Mat4 mirror = WaterReflection::ReflectionMatrix({0, 1, 0, 1});
  // The point at y = 3 is 4 above the plane, so it lands 4 below it, at -5; x and z stay.
  EXPECT_TRUE(Near(Vec3(mirror * Vec4(1, 3, 2, 1)), {1, -5, 2}));
  EXPECT_TRUE(Near(Vec3(mirror * mirror * Vec4(4, 7, -3, 1)), {4, 7, -3}));
  const Mat4 tilted = WaterReflection::ReflectionMatrix(Vec4(Normalized(Vec3(1, 1, 0)), 0));
  // The point lies 1/√2 along the normal, so twice that is taken off: (1, 0, 0) - (1, 1, 0) = (0,
  // -1, 0).
  EXPECT_TRUE(Near(Vec3(tilted * Vec4(1, 0, 0, 1)), {0, -1, 0}));

  // A camera-space plane 5 m ahead, facing the camera: points on it land on the near plane.
  const Mat4 projection = glm::perspective(60 * kDegToRad, 16 / 9.f, 0.2f, 1000.f);
  const Vec4 plane{0, 0.2f, -1, -5};
  const Mat4 oblique = WaterReflection::ObliqueProjection(projection, plane);
  // These lie on 0.2y - z - 5 = 0, for instance 0.2 x 10 + 3 - 5 = 0. On the near plane z / w is
  // -1 whatever the point's depth.
  for (const Vec3& point : {Vec3(0, 0, -5), Vec3(2, 10, -3), Vec3(-3, -5, -6)}) {
    ASSERT_NEAR(glm::dot(plane, Vec4(point, 1)), 0, 1e-4f);
    const Vec4 clip = oblique * Vec4(point, 1);
    EXPECT_NEAR(clip.z / clip.w, -1, 1e-3f) << point.y;
  }
}

class WaterReflectionTest : public testing::Test {
 protected:
  WaterReflectionTest() {
    game.Wait(0.2);
    Object& sea = Scenes::Active().Create("Water", {0, 0.1f, 20});
    auto mesh = std::make_shared<Mesh>();
    // A flat square of 40 by 40 around (0, 0.1, 20), so the water covers z from 0 to 40.
    mesh->positions = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    mesh->colors.assign(4, kWhite);
    mesh->slots = {{0, 1, 2, 0, 2, 3}};
    mesh->RecalculateBounds();
    water = sea.Add<MeshRenderer>(mesh, WaterMaterial());
    water->SharedMaterial()->EnableKeyword("REFLECTION");
    mirror = sea.Add<WaterReflection>();
    mirror->m_ReflectLayers_None = LayerMask::Of();
    game.RunFrame();
  }

  // The picture is taken to make the cameras render; the file itself is not looked at.
  void Draw() { game.Do(fmt::format("shot {}/water.png", testing::TempDir())); }

  PlayThrough game{{.scene = "Test/Battlefield", .size = {320, 180}}};
  Ref<MeshRenderer> water;
  Ref<WaterReflection> mirror;
};

TEST_F(WaterReflectionTest, ItDrawsForTheWaterInViewAndRemakesItsPictureWhenResized) {
  game.Do("view 0 6 0 0 0 20");
  Draw();
  ASSERT_EQ(mirror->LastDrawnFrame(), Time::FrameCount());
  ASSERT_TRUE(mirror->ReflectionTexture());
  EXPECT_EQ(mirror->ReflectionTexture()->Width(), 256);
  EXPECT_EQ(water->SharedMaterial()->GetTexture("_ReflectionTex"), mirror->ReflectionTexture());
  EXPECT_TRUE(water->SharedMaterial()->Has("_ProjMatrix"));

  mirror->m_TextureSize = 128;
  // A new size takes effect at the next draw, not when the field is set.
  Draw();
  EXPECT_EQ(mirror->ReflectionTexture()->Width(), 128);

  // The camera now looks along -z, away from the water.
  game.Do("view 0 6 0 0 6 -20");
  const int64_t before = mirror->LastDrawnFrame();
  Draw();
  EXPECT_EQ(mirror->LastDrawnFrame(), before) << "nothing is drawn for water out of view";
}

TEST_F(WaterReflectionTest, ItDrawsOnlyWhatMirrorsIntoTheWaterInView) {
  struct Mirrored : Component {
    int times = 0;
    // Counts only cameras that draw into a texture, which leaves out the view drawn straight to
    // the screen.
    void OnWillRender(Camera& camera) override { times += camera.targetTexture != nullptr; }
  };
  // Only its bounds count here.
  auto cube = std::make_shared<Mesh>();
  // Two opposite corners are enough for the bounds of a unit cube, and the triangle has no area.
  cube->positions = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  cube->slots = {{0, 1, 1}};
  cube->RecalculateBounds();
  const auto block = [&](Vec3 position, float size) -> Mirrored& {
    // Raised by half its size, so that the block stands on the given position.
    Object& object = Scenes::Active().Create("Block", position + kUp * (size / 2));
    object.SetLocalScale(Vec3(size));
    object.Add<MeshRenderer>(cube);
    return object.Add<Mirrored>();
  };
  // Just beyond the water, and so far beyond it that its picture in the water would lie above the water's far edge.
  Mirrored& near = block({0, 0, 50}, 10);
  // The eye is 5.9 above the water. The near block's front top, 9.9 up at z = 45, mirrors at z =
  // 45 x 5.9 / 15.8, about 17, on the water. The far one's, 19.9 up at z = 290, mirrors at about
  // 66, beyond the edge at 40.
  Mirrored& far = block({0, 0, 300}, 20);
  game.Do("view 0 6 0 0 6 20");
  Draw();
  ASSERT_EQ(mirror->LastDrawnFrame(), Time::FrameCount());
  EXPECT_EQ(near.times, 1);
  EXPECT_EQ(far.times, 0);
}

TEST_F(WaterReflectionTest, TheLowLoadSettingLeavesOnlyItsOtherLayers) {
  mirror->SetIsEnabled(false);
  EXPECT_FALSE(mirror->IsEnabled());
  // Switched off, the mirror takes the layers of m_ReflectLayers_None, which the fixture emptied;
  // switched on, those of m_ReflectLayers.
  EXPECT_EQ(mirror->reflectLayers, LayerMask::Of());
  mirror->SetIsEnabled(true);
  EXPECT_EQ(mirror->reflectLayers, mirror->m_ReflectLayers);
}

}  // namespace
}  // namespace vandrel
