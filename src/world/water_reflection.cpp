/*
 * Draws the mirrored world just before the water is rendered for a camera. OnWillRender is the
 * main path: it fetches the hidden camera kept for the viewing one, copies its settings, reflects
 * its view in the water's plane, cuts off what lies below, renders, and hands texture and matrix
 * to the materials. The hidden cameras share one texture, so it holds the reflection for whichever
 * camera was served last. A flag fetched by type, not held per object, keeps one reflection from
 * starting another.
 */
#include "world/water_reflection.h"

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/ui/settings/settings_manager.h"

namespace vandrel {

namespace {
constexpr char kReflectionTex[] = "_ReflectionTex";
constexpr char kProjMatrix[] = "_ProjMatrix";
/// Ripples break the mirrored picture up, so small and far things can go from it sooner than from the view itself.
constexpr float kReflectionDetail = 0.5f;

float SignOrZero(float value) { return value > 0 ? 1.f : value < 0 ? -1.f : 0.f; }
}  // namespace

// Swaps only the layer mask. OnWillRender does not look at isEnabled, so a picture is still drawn
// while this is off, with the layers of m_ReflectLayers_None.
void WaterReflection::SetIsEnabled(bool value) {
  isEnabled = value;
  reflectLayers = value ? m_ReflectLayers : m_ReflectLayers_None;
}

void WaterReflection::OnStart() {
  reflectLayers = m_ReflectLayers;
  Run(FollowSettings());
}

Routine WaterReflection::FollowSettings() {
  co_await NextFrame();
  if (const Settings* settings = SettingsManager::DSettings()) SetIsEnabled(!settings->LowLoadMode);
}

void WaterReflection::OnDisable() {
  m_ReflectionTexture.reset();
  m_OldReflectionTextureSize = 0;
  for (auto& [camera, mirror] : m_ReflectionCameras) {
    if (mirror) mirror->object.Destroy();
  }
  m_ReflectionCameras.clear();
}

// The normal must have length 1. For the plane y = 2, given as (0, 1, 0, -2), y is negated and 4
// is added, so a point at height 5 lands at -1.
Mat4 WaterReflection::ReflectionMatrix(Vec4 p) {
  Mat4 r(1);
  // Columns first.
  r[0] = {1 - 2 * p.x * p.x, -2 * p.x * p.y, -2 * p.x * p.z, 0};
  r[1] = {-2 * p.y * p.x, 1 - 2 * p.y * p.y, -2 * p.y * p.z, 0};
  r[2] = {-2 * p.z * p.x, -2 * p.z * p.y, 1 - 2 * p.z * p.z, 0};
  r[3] = {-2 * p.w * p.x, -2 * p.w * p.y, -2 * p.w * p.z, 1};
  return r;
}

// q is the far corner of the view on the plane's inner side, brought back to camera space. The
// plane is scaled so that its product with q is 2. A point on the plane then gets z = -w, the near
// limit, while q gets z = 2 - 1 = 1 with w = 1, the far limit.
Mat4 WaterReflection::ObliqueProjection(const Mat4& projection, Vec4 clipPlane) {
  const Vec4 q = glm::inverse(projection) * Vec4(SignOrZero(clipPlane.x), SignOrZero(clipPlane.y), 1, 1);
  const Vec4 c = clipPlane * (2 / glm::dot(clipPlane, q));
  Mat4 oblique = projection;
  // The third row becomes c minus the fourth.
  for (int column = 0; column < 4; ++column) oblique[column][2] = c[column] - oblique[column][3];
  return oblique;
}

Vec4 WaterReflection::CameraSpacePlane(const Mat4& worldToCamera, Vec3 position, Vec3 normal, float sideSign) const {
  const Vec3 offsetPosition = position + normal * m_ClipPlaneOffset;
  const Vec3 point = Vec3(worldToCamera * Vec4(offsetPosition, 1));
  const Vec3 direction = Normalized(Vec3(worldToCamera * Vec4(normal, 0))) * sideSign;
  return {direction, -glm::dot(point, direction)};
}

void WaterReflection::CopyModes(const Camera& from, Camera& to) {
  to.clear = from.clear;
  to.background = from.background;
  to.farClip = from.farClip;
  to.nearClip = from.nearClip;
  to.orthographic = from.orthographic;
  to.fieldOfView = from.fieldOfView;
  to.customAspect = from.Aspect();
  to.orthographicSize = from.orthographicSize;
}

Camera& WaterReflection::CreateMirrorObjects(Camera& camera) {
  // A change of m_TextureSize takes effect at the next draw. Mirrors made earlier still point at
  // the old texture, so they are given the new one here.
  if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
    m_ReflectionTexture = std::make_shared<Texture>(m_TextureSize, m_TextureSize, Texture::Format::Target);
    m_OldReflectionTextureSize = m_TextureSize;
    for (auto& [source, mirror] : m_ReflectionCameras) {
      if (mirror) mirror->targetTexture = m_ReflectionTexture;
    }
  }
  Ref<Camera>& mirror = m_ReflectionCameras[&camera];
  if (!mirror) {
    Object& holder =
        object.AddChild(fmt::format("Mirror Refl Camera id{} for {}", object.Serial(), camera.object.Serial()));
    Camera& created = holder.Add<Camera>();
    created.SetEnabled(false);
    created.targetTexture = m_ReflectionTexture;
    mirror = created;
  }
  return *mirror;
}

void WaterReflection::OnWillRender(Camera& camera) {
  InsideRendering& inside = ProcessState<InsideRendering>();
  const Ref<Renderer> renderer = object.Get<Renderer>();
  if (!Enabled() || !renderer || !renderer->Enabled() || !renderer->SharedMaterial() || inside.s_InsideRendering)
    return;
  // Cameras that draw into a texture get no reflection, and that includes the mirrors themselves.
  if (camera.targetTexture) return;
  // Set only after the early returns. A return added between here and the reset at the end would
  // leave the flag up and stop later reflections.
  inside.s_InsideRendering = true;

  Camera& mirror = CreateMirrorObjects(camera);
  const Vec3 position = object.Position(), normal = object.Up();
  const bool pointLights = camera.pointLights;
  CopyModes(camera, mirror);
  mirror.pointLights = pointLights && !m_DisablePixelLights;
  mirror.shadows = false;
  mirror.detail = kReflectionDetail;
  // The water samples its picture where the camera sees the water, so only what mirrors into there need be drawn.
  mirror.shownPart = camera.ViewportRectOf(renderer->WorldBounds());

  // The offset lifts the mirror plane along the normal: water at height 3 with an offset of 0.07
  // mirrors at 3.07, so an eye at 5 goes to 1.14. CameraSpacePlane adds the same offset, which
  // keeps the clip plane on the mirror plane.
  const Vec4 plane{normal, -glm::dot(normal, position) - m_ClipPlaneOffset};
  const Mat4 reflection = ReflectionMatrix(plane);
  const Mat4 worldToCamera = camera.WorldToCamera() * reflection;
  const Vec3 eye = Vec3(reflection * Vec4(camera.object.Position(), 1));
  mirror.customWorldToCamera = worldToCamera;
  mirror.customProjection =
      ObliqueProjection(camera.Projection(), CameraSpacePlane(worldToCamera, position, normal, 1));
  // The water must not appear in its own reflection, where it would cover the view.
  mirror.cullingMask = reflectLayers & ~LayerMask::Of(Layer::Water);
  mirror.targetTexture = m_ReflectionTexture;

  const Vec3 angles = camera.object.EulerAngles();
  mirror.object.SetPositionAndRotation(eye, Euler(0, angles.y, angles.z));
  mirror.Render();
  lastDrawnFrame = Time::FrameCount();

  // From the water's own space, unscaled, to the picture's 0..1.
  const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  // Dividing by the scale leaves only position and rotation, so no component of the object's scale
  // may be zero.
  const Mat4 placing = object.LocalToWorld() * glm::scale(Mat4(1), 1.f / object.Scale());
  const Mat4 projected = toTexture * camera.Projection() * camera.WorldToCamera() * placing;
  for (const auto& material : renderer->materials) {
    if (!material) continue;
    if (material->Has(kReflectionTex)) material->Set(kReflectionTex, m_ReflectionTexture);
    material->Set(kProjMatrix, projected);
  }
  inside.s_InsideRendering = false;
}

}  // namespace vandrel
