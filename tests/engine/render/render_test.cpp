/*
 * Draws small scenes and checks the colours at chosen points, or the number of draws and
 * triangles. The fixture's camera stands at z = -10 and looks along +z; Show places a mesh, Draw
 * renders the picture and At reads the colour where a world point appears in it. Squares reach 1 m
 * to each side of their center, which most of the expected positions rest on.
 */
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/render/projector.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/picture_test.h"

namespace vandrel {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

using RenderTest = PictureTest;

TEST_F(RenderTest, AShadowDarkensWhatLiesBehindItsCasterEvenFromOffScreen) {
  Show(Square()).object.SetLocalScale(Vec3(5));
  Light& sun = Make<Light>();
  sun.type = Light::Type::Sun;
  // From {10, 0, -5} this direction leads 5 m along z and 10 m back along x, so the shadow falls
  // on the origin and leaves x = 3 lit. The caster itself is outside the picture.
  sun.object.LookAlong({-2, 0, 1});
  MeshRenderer& caster = Show(Square(), {10, 0, -5});
  caster.castShadows = true;
  ASSERT_FALSE(caster.IsVisible());
  Draw();
  EXPECT_LT(At(kZero).r, At({3, 0, 0}).r - 0.15f);

  Quality().level = QualitySettings::kLevels - 1;
  Draw();
  EXPECT_TRUE(Near(At(kZero), At({3, 0, 0})));
}

TEST_F(RenderTest, CopiesShareADrawAndWhatIsCulledCostsNone) {
  const auto square = Square();
  // Different tints must not split the draw: 50 squares of two triangles make 100. The ones below
  // have meshes of their own, so any that slipped through would add a draw.
  for (int i = 0; i < 50; ++i) Show(square, {i * 0.1f, 0, 0}).tint = kWhite * (i / 50.f);
  Show(Square(), {0, 0, -20});
  Show(Square(), {0, 0, 500});
  Show(Square()).SetEnabled(false);
  Show(Square()).object.SetLayer(7);
  camera.cullingMask = ~LayerMask::Of(7);
  const DrawStats stats = Draw();
  EXPECT_EQ(stats.draws, 1);
  EXPECT_EQ(stats.triangles, 100);
}

TEST_F(RenderTest, AnOccluderDropsOnlyWhatItWhollyHidesAndOnlyWhileItShows) {
  MeshRenderer& wall = Show(Square(), {0, 0, -5});
  wall.object.Add<Occluder>(wall.mesh->bounds);
  Show(Square(), kZero);
  Show(Square(), {1.5f, 0, 0});
  Show(Square(), {0, 0, -6}).object.SetLocalScale(Vec3(0.1f));
  // Seen from 5 m away, the wall covers 2 m to each side at z = 0. It hides the first square, but
  // the second reaches to 2.5 and the third stands in front. Once the wall is off, the hidden
  // square takes its place in the count.
  EXPECT_EQ(Draw().draws, 3);
  wall.SetEnabled(false);
  EXPECT_EQ(Draw().draws, 3);
}

TEST_F(RenderTest, ACameraLeavesOutWhatLiesBeyondItsShownPartOrItsDetail) {
  Show(Square(), {-3, 0, 0});
  Show(Square(), {3, 0, 0});
  Show(Square(), {0, 0, 70});
  EXPECT_EQ(Draw().triangles, 6);

  // The left half of the picture; x grows to the right.
  camera.shownPart = Rect{{0, 0}, {0.5f, 1}};
  // The far square lies across the middle of the picture, so it still counts beside the left one.
  // With less detail below, it is the far one that goes.
  EXPECT_EQ(Draw().triangles, 4);
  camera.shownPart.reset();
  camera.detail = 0.5f;
  EXPECT_EQ(Draw().triangles, 4);
}

TEST_F(RenderTest, TheViewportRectOfABoxIsClippedToThePictureAndToWhatLiesInFront) {
  const auto rect = [&](Vec3 center, Vec3 size) { return camera.ViewportRectOf(Bounds::Around(center, size)); };
  // The camera is at z = -10 and looks along +z.
  const std::optional<Rect> middle = rect(kZero, {2, 2, 0});
  ASSERT_TRUE(middle);
  EXPECT_TRUE(Near(Vec3(middle->Center(), 0), {0.5f, 0.5f, 0}));
  EXPECT_GT(middle->Size().x, 0.05f);
  EXPECT_LT(middle->Size().x, 0.5f);

  // This box surrounds the camera, so some corners lie behind it and cannot simply be projected.
  // Its part in front fills the width but stays below the middle, as all of it is lower than the
  // eye.
  const std::optional<Rect> around = rect({0, -5, -10}, {40, 2, 40});
  ASSERT_TRUE(around) << "a floor that reaches behind the camera";
  EXPECT_TRUE(Near(Vec3(around->min, 0), kZero));
  EXPECT_NEAR(around->max.x, 1, 1e-4f);
  EXPECT_LT(around->max.y, 0.5f);

  EXPECT_FALSE(rect({0, 0, -20}, {2, 2, 2}));
  EXPECT_FALSE(rect(kZero, {-1, 0, 0}));
}

TEST_F(RenderTest, OnlyFrontFacesShowAlsoWhenMirrored) {
  const auto square = Square(kRed);
  Show(square, {-3, 0, 0}, Material::Unlit()).object.SetEulerAngles({0, 180, 0});
  Show(square, {3, 0, 0}, Material::Unlit()).object.SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_TRUE(Near(At({-3, 0, 0}), kBlack));
  EXPECT_TRUE(Near(At({3, 0, 0}), kRed));

  // Mirroring the whole view flips the winding of every triangle, and front faces must still be
  // told from back faces.
  camera.customWorldToCamera = camera.WorldToCamera() * Compose(kZero, {}, {-1, 1, 1});
  Draw();
  EXPECT_TRUE(Near(At({3, 0, 0}), kRed));
}

TEST_F(RenderTest, BlendedSurfacesAreLaidFromFarToNear) {
  Show(Square(kRed.WithAlpha(0.5f)), {0, 0, -1}, Material::Unlit(kWhite, Blend::Alpha));
  Show(Square(kBlue), kZero, Material::Unlit(kWhite, Blend::Alpha));
  Show(Square(kGreen * 0.25f), {0, 0, -2}, Material::Unlit(kWhite, Blend::Additive));
  Draw();
  // Blue is farthest and comes first, half red over it gives {0.5, 0, 0.5}, and the green adds
  // 0.25. In the order of the calls above, blue would cover the red.
  EXPECT_TRUE(Near(At(kZero), {0.5f, 0.25f, 0.5f}));
}

TEST_F(RenderTest, InTheDarkOnlyGlowEmissionAndLampsShow) {
  Atmosphere& air = Make<Atmosphere>();
  air.ambientSky = air.ambientGround = kBlack;
  Light& sun = Make<Light>();
  sun.type = Light::Type::Sun;
  sun.intensity = 0;
  const auto shared = Material::Lit();
  Show(Square(kRed.WithAlpha(0)), {-5, 0, 0});
  Show(Square(kRed.WithAlpha(0.5f)), {-2.5f, 0, 0});
  Show(Square(), kZero, shared);
  Material& own = Show(Square(), {2.5f, 0, 0}, shared).OwnMaterial();
  // The colour alone lights nothing; the keyword set later turns it on. OwnMaterial parts this
  // square from the shared material, so its neighbour at the origin stays black.
  own.Set("_EmissionColor", kGreen);
  Show(Square(), {5, 0, 0});
  Draw();
  EXPECT_TRUE(Near(At({-5, 0, 0}), kRed));
  for (float x : {-2.5f, 0.f, 2.5f, 5.f}) EXPECT_TRUE(Near(At({x, 0, 0}), kBlack)) << x;

  air.nightGlow.a = 1;
  own.EnableKeyword("_EMISSION");
  // With a range of 2.5 the lamp reaches its own square but not the center of the green one, which
  // is about 2.7 m away.
  Make<Light>({5, 0, -1}).range = 2.5f;
  Draw();
  EXPECT_TRUE(Near(At({-2.5f, 0, 0}), kRed));
  EXPECT_TRUE(Near(At(kZero), kBlack));
  EXPECT_TRUE(Near(At({2.5f, 0, 0}), kGreen));
  EXPECT_GT(At({5, 0, 0}).r, 0.3f);
}

TEST_F(RenderTest, EditsToMeshesTexturesAndOffsetsShow) {
  const auto texture =
      std::make_shared<Texture>(Texture::Painted(2, 1, [](Vec2 uv) { return uv.x < 0.5f ? kRed : kBlue; }));
  texture->filter = Texture::Filter::Nearest;
  texture->wrap = Texture::Wrap::Repeat;
  MeshRenderer& shown = Show(Square(), kZero, Material::Unlit());
  shown.SharedMaterial()->SetTexture(texture);
  Draw();
  EXPECT_TRUE(Near(At({-0.5f, 0, 0}), kRed));

  // The point at x = -0.5 has u = 0.25, the red pixel. The offset moves it to 0.75, the pixel that
  // turns green. Positions are written directly, so the mesh has to be told with MarkChanged.
  shown.SharedMaterial()->textureOffset = {0.5f, 0};
  texture->SetPixel(1, 0, kGreen);
  for (Vec3& position : shown.mesh->positions) position.y *= 3;
  shown.mesh->MarkChanged();
  Draw();
  EXPECT_TRUE(Near(At({-0.5f, 2, 0}), kGreen));
}

TEST_F(RenderTest, ASkinFollowsALooseBoneAndItsBlendShapes) {
  auto& skin = Make<SkinnedMeshRenderer>({100, 0, 0});
  Object &low = Object::Create("Low"), &high = Object::Create("High");
  skin.mesh = Square(kRed);
  skin.mesh->bindPoses.resize(2);
  skin.mesh->boneWeights = {{{0}}, {{1}}, {{0}}, {{1}}};
  skin.mesh->blendShapes = {{"Wide", {kZero, kZero, {6, 0, 0}, {6, 0, 0}}}};
  skin.bones = {low, high};
  skin.SetMaterial(Material::Unlit());
  high.SetPosition({0, 3, 0});
  skin.SetBlendShapeWeight("Wide", 50);
  Draw();
  // Half of the 6 m shape moves the right corners by 3, and the high bone lifts the top ones by 3,
  // so the upper right corner lands on {4, 4}. The renderer's own place at x = 100 plays no part.
  EXPECT_TRUE(Near(At({3.5f, 3.5f, 0}), kRed));
  EXPECT_TRUE(Near(At({4.5f, 3.5f, 0}), kBlack));
  EXPECT_TRUE(Near(At({3.5f, 4.5f, 0}), kBlack));
}

TEST_F(RenderTest, AtTheQualitySettingsBoneLimitAVertexFollowsOnlyItsHeaviestBones) {
  auto& skin = Make<SkinnedMeshRenderer>(kZero);
  Object &light = Object::Create("Light"), &heavy = Object::Create("Heavy");
  skin.mesh = Square();
  skin.mesh->bindPoses.resize(2);
  skin.mesh->boneWeights.assign(4, {.bones = {0, 1}, .weights = {0.25f, 0.75f}});
  skin.bones = {light, heavy};
  skin.SetMaterial(Material::Unlit());
  heavy.SetPosition({0, 4, 0});
  const auto drawnLift = [&](int bones) {
    Quality().skinWeights = bones;
    DrawList list;
    skin.Submit(list);
    return list.vertices.at(0).position.y - skin.mesh->positions[0].y;
  };
  // Both bones together lift by 0.75 * 4 = 3. The heavier one comes second in the list, so with a
  // single bone, taking the first would give 0 instead of 4.
  EXPECT_NEAR(drawnLift(4), 3, 1e-4f);
  EXPECT_NEAR(drawnLift(2), 3, 1e-4f);
  EXPECT_NEAR(drawnLift(1), 4, 1e-4f) << "one bone: the heavier one, wholly";
  EXPECT_NEAR(skin.WorldPositions()[0].y - skin.mesh->positions[0].y, 3, 1e-4f) << "hits still see every bone";
  Quality() = {};
}

TEST_F(RenderTest, ASkinDrawnAtOneBoneTakesUpEditsToItsMesh) {
  auto& skin = Make<SkinnedMeshRenderer>(kZero);
  Object &first = Object::Create("First"), &second = Object::Create("Second");
  skin.mesh = Square();
  skin.mesh->bindPoses.resize(2);
  skin.mesh->boneWeights.assign(4, {.bones = {0, 1}, .weights = {0.75f, 0.25f}});
  skin.mesh->blendShapes = {{"Lift", {kZero, kZero, kZero, {0, 1, 0}}}};
  skin.bones = {first, second};
  skin.SetBlendShapeWeight("Lift", 100);
  second.SetPosition({0, 4, 0});
  Quality().skinWeights = 1;
  const auto drawnLift = [&](size_t vertex) {
    DrawList list;
    skin.Submit(list);
    return list.vertices.at(vertex).position.y - skin.mesh->positions[vertex].y;
  };
  EXPECT_NEAR(drawnLift(0), 0, 1e-4f);
  EXPECT_NEAR(drawnLift(3), 1, 1e-4f);

  // Now the second bone weighs more, and the shape lifts another corner.
  skin.mesh->boneWeights.assign(4, {.bones = {0, 1}, .weights = {0.25f, 0.75f}});
  skin.mesh->blendShapes = {{"Lift", {{0, 1, 0}, kZero, kZero, kZero}}};
  skin.mesh->MarkChanged();
  // The calls above have already drawn the old data, so anything kept from them must be renewed.
  // The second bone now lifts by 4 and the shape adds 1 at corner 0.
  EXPECT_NEAR(drawnLift(0), 5, 1e-4f);
  EXPECT_NEAR(drawnLift(3), 4, 1e-4f);
  Quality() = {};
}

TEST_F(RenderTest, ACameraCanDrawIntoATextureJustBeforeItsScreenIsDrawn) {
  struct Monitor : Component {
    Ref<Camera> source;
    // This draws a second picture while the first is under way. The source camera is disabled, so
    // nothing else renders it.
    void OnWillRender(Camera&) override { source->Render(); }
  };
  Camera& source = Make<Camera>({50, 0, -1});
  source.SetEnabled(false);
  source.targetTexture = std::make_shared<Texture>(16, 16, Texture::Format::Target);
  Show(Square(kGreen), {50, 0, 0}, Material::Unlit());
  MeshRenderer& screen = Show(Square(), kZero, Material::Unlit());
  screen.SharedMaterial()->SetTexture(source.targetTexture);
  screen.object.Add<Monitor>().source = source;
  Draw();
  EXPECT_TRUE(Near(At(kZero), kGreen));
}

TEST_F(RenderTest, TheViewportHoldsAtEveryQualityAndScale) {
  camera.viewport = {{0.5f, 0}, {1, 1}};
  camera.background = kBlue;
  Show(Square(kRed), kZero, Material::Unlit());
  for (auto [level, scale] : {std::pair{0, 1.f}, {0, 0.5f}, {3, 0.7f}, {3, 1.f}}) {
    Quality() = {level, scale};
    Draw();
    EXPECT_TRUE(Near(AtPixel({40, 60}), kBlack)) << level << " " << scale;
    EXPECT_TRUE(Near(AtPixel({90, 60}), kBlue)) << level << " " << scale;
    EXPECT_TRUE(Near(AtPixel({120, 60}), kRed)) << level << " " << scale;
  }
}

TEST_F(RenderTest, ScreenPointsLeadBackToTheWorld) {
  camera.object.SetEulerAngles({10, 20, 5});
  camera.viewport = {{0.2f, 0.1f}, {0.9f, 1}};
  const Vec3 point{3, -1, 2};
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(onScreen), point));
    const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
    // Without perspective a ray does not start at a common eye point, so the distance is measured
    // from its own origin.
    EXPECT_TRUE(Near(ray.At(Distance(ray.origin, point)), point));
  }
}

TEST_F(RenderTest, ATrailMarksTheWayLeavesGapsAndFades) {
  auto& trail = Make<TrailRenderer>({-5, 0, 0});
  trail.time = 1;
  trail.startWidth = trail.endWidth = 1;
  trail.color = {{0, kRed}};
  for (float x = -5; x < 5; x += 0.5f) {
    // Set before the move, so the way from -1.5 to 1.5 leaves no mark.
    trail.emitting = std::abs(x) > 1.5f;
    trail.object.SetPosition({x, 0, 0});
    RunFrames();
  }
  Draw();
  for (float x : {-3.f, 0.f, 3.f}) EXPECT_TRUE(Near(At({x, 0, 0}), x == 0 ? kBlack : kRed)) << x;
  RunSeconds(1);
  EXPECT_EQ(Draw().draws, 0);
}

TEST_F(RenderTest, AProjectorDarkensTheFirstColliderItDoesNotIgnore) {
  // The collider's front face lies in the plane of the square, so what the projector finds is also
  // what is seen.
  Show(Square(), kZero, Material::Unlit()).object.Add<BoxCollider>(Vec3(2, 2, 1), Vec3(0, 0, 0.5f));
  auto& projector = Make<Projector>({0, 0, -2});
  Draw();
  EXPECT_LT(At(kZero).r, 0.8f);
  projector.ignoreLayers = LayerMask::Of(Layer::Default);
  Draw();
  EXPECT_TRUE(Near(At(kZero), kWhite));
}

}  // namespace
}  // namespace vandrel
