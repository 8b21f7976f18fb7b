#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/render/light.h"
#include "engine/render/occlusion.h"
#include "engine/render/renderer.h"

namespace vandrel {
namespace {

// Without a graphics card, shadows cost most in the casters' triangles, drawn a second time, and in the wait while the
// map is filled; the levels below the finest cast from nearer things only, into a smaller map.
constexpr QualityTier kTiers[QualitySettings::kLevels] = {
    {.samples = 4, .shadowMapSize = 2048, .shadowRadii = 32, .reach = 1},
    {.samples = 0, .shadowMapSize = 1024, .shadowRadii = 20, .reach = 1},
    {.samples = 0, .shadowMapSize = 1024, .shadowRadii = 20, .reach = 0.85f},
    {.samples = 0, .shadowMapSize = 0, .shadowRadii = 0, .reach = 0.7f},
};

constexpr Vec3 kStockToSun{-0.42f, 0.76f, -0.5f};
constexpr Vec3 kStockSunColor{1, 0.9f, 0.66f};
/// The rest of a sunlit surface's light is ambient.
constexpr float kSunShare = 0.43f;

constexpr float kNormalLensZoom = 1.732f;
/// A thing is drawn up to this many times its radius away.
constexpr float kDrawnRadii = 75;
constexpr float kLeastDrawDistance = 40, kLeastShadowDistance = 14;
constexpr float kShadowDepth = 250;
/// The shadowed area grows with the camera's height, in steps so that it does not shimmer.
constexpr float kShadowGrowthStep = 16, kMostShadowGrowth = 160;
constexpr float kLowestShadowSun = 0.15f;
constexpr float kLeastDetail = 0.05f;

/// The least half-size of a shown part, so that a sliver of a picture still makes a sound frustum.
constexpr float kLeastShownHalf = 1e-3f;

/// Stretches clip space so that `part`, in fractions of the picture, fills it.
Mat4 ClipOfPart(const Rect& part) {
  const Vec2 half = glm::max(part.Size(), kLeastShownHalf), center = part.Center() * 2.f - 1.f;
  Mat4 stretch(1);
  stretch[0][0] = 1 / half.x;
  stretch[1][1] = 1 / half.y;
  stretch[3][0] = -center.x / half.x;
  stretch[3][1] = -center.y / half.y;
  return stretch;
}

Vec3 LightOf(const Light& light) { return Vec3(light.color.r, light.color.g, light.color.b) * light.intensity; }

}  // namespace

const QualityTier& QualityTier::Current() {
  return kTiers[std::clamp(Quality().level, 0, QualitySettings::kLevels - 1)];
}

View::View(const Camera& camera)
    : worldToCamera(camera.WorldToCamera()),
      projection(camera.Projection()),
      worldToClip(projection * worldToCamera),
      worldToShown(camera.shownPart ? ClipOfPart(*camera.shownPart) * worldToClip : worldToClip),
      fog(camera.fog && !camera.orthographic),
      mask(camera.cullingMask),
      orthographic(camera.orthographic),
      reach(QualityTier::Current().reach * Max(camera.detail, kLeastDetail)) {
  const Mat4 cameraToWorld = glm::inverse(worldToCamera);
  eye = {Vec3(cameraToWorld[3]), Vec3(cameraToWorld[0]), Vec3(cameraToWorld[1])};
  forward = -Vec3(cameraToWorld[2]);
  // A picture in a texture, such as a reflection, is not worth a shadow map of its own.
  if (ChooseSun() && camera.shadows && !camera.targetTexture) PlaceShadowMap();
  if (camera.pointLights) ChoosePointLights();
}

bool View::ChooseSun() {
  const Light* sun = nullptr;
  for (const Light* light : Light::AllEnabled()) {
    if (light->type == Light::Type::Sun && (!sun || light->intensity > sun->intensity)) sun = light;
  }
  toSun = sun ? -sun->object.Forward() : Normalized(kStockToSun);
  sunlight = (sun ? LightOf(*sun) : kStockSunColor) * kSunShare;
  return !sun || (sun->shadows && sun->intensity > 0);
}

void View::ChoosePointLights() {
  const Frustum frustum(worldToClip);
  for (const Light* light : Light::AllEnabled()) {
    const Vec3 position = light->object.Position();
    if (light->type == Light::Type::Point && light->intensity > 0 && light->range > 0 &&
        frustum.Touches(Bounds::Around(position, Vec3(light->range * 2)))) {
      pointLights.push_back({position, light->range, LightOf(*light)});
    }
  }
  std::ranges::stable_sort(pointLights, {}, [this](const PointLight& light) {
    return Distance(light.position, eye.position) / light.range;
  });
  if (pointLights.size() > kMaxPointLights) pointLights.resize(kMaxPointLights);
}

void View::PlaceShadowMap() {
  const int size = QualityTier::Current().shadowMapSize;
  if (size == 0) return;
  const float growth = Clamp(std::floor(eye.position.y / kShadowGrowthStep) * kShadowGrowthStep, 0, kMostShadowGrowth);
  const float range = air.shadowRange + growth;
  shadowTexel = range * 2 / size;

  const Mat4 worldToSun = glm::inverse(Compose(kZero, LookRotation(-toSun), {1, 1, -1}));
  Vec3 center = TransformPoint(worldToSun, eye.position + forward * (range * 0.7f) + kDown * (growth / 2));
  center = glm::round(center / shadowTexel) * shadowTexel;
  worldToShadow = glm::ortho(center.x - range, center.x + range, center.y - range, center.y + range,
                             -center.z - kShadowDepth, -center.z + kShadowDepth) *
                  worldToSun;
}

float View::ApparentDistance(const Bounds& bounds) const {
  const float widening = kNormalLensZoom / projection[1][1];
  const float distance =
      orthographic ? widening : Distance(eye.position, bounds.ClosestPoint(eye.position)) * Min(widening, 1);
  return distance / reach;
}

std::vector<View::Member> View::Cull() const {
  const float shadowRadii = QualityTier::Current().shadowRadii;
  const Frustum picture(worldToShown), shadowMap(worldToShadow.value_or(Mat4()));
  const Occlusion occlusion(worldToClip, eye.position, orthographic ? LayerMask() : mask);
  std::vector<Member> members;
  for (Renderer* renderer : Renderer::AllEnabled()) {
    if (!mask.Has(renderer->object.Layer())) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (bounds.IsEmpty()) continue;
    const float distance = ApparentDistance(bounds), radius = Length(bounds.Extents());
    const float limit = renderer->drawDistance;
    if (distance > (limit > 0 ? limit : Max(radius * kDrawnRadii, kLeastDrawDistance))) continue;

    DrawList::Subject subject{distance, picture.Touches(bounds) && !occlusion.Hides(bounds)};
    if (worldToShadow && renderer->castShadows && distance < Max(radius * shadowRadii, kLeastShadowDistance)) {
      const float fall = Max(bounds.max.y, bounds.Size().y) / Max(toSun.y, kLowestShadowSun);
      subject.castsShadow = shadowMap.Touches(bounds) && (subject.seen || picture.Touches(bounds, -toSun * fall));
    }
    if (!subject.seen && !subject.castsShadow) continue;
    subject.pointLit = std::ranges::any_of(pointLights, [&](const PointLight& light) {
      return Distance(bounds.ClosestPoint(light.position), light.position) < light.range;
    });
    members.push_back({renderer, subject, Dot(bounds.Center() - eye.position, forward)});
  }
  std::ranges::stable_sort(members, std::greater(), &Member::depth);
  return members;
}

}  // namespace vandrel
