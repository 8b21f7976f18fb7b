/*
 * Chooses the main camera and converts between world, viewport and pixel coordinates. All
 * conversions rest on `WorldToCamera` and `Projection`, so a custom matrix affects them too, and
 * the pixel versions go through the viewport versions by way of `PixelRect`. Visibility tests use
 * the product of the same two matrices.
 */
#include "engine/render/camera.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/host/screen.h"
#include "engine/render/frustum.h"
#include "engine/render/texture.h"

namespace vandrel {
namespace {

template <class Cameras>
Ref<Camera> ChooseMain(const Cameras& cameras) {
  Camera* oldest = nullptr;
  for (const auto& camera : cameras) {
    // A camera that draws into a texture is passed over even when it has the main tag.
    if (!camera->Enabled() || camera->targetTexture) continue;
    if (camera->object.HasTag(Camera::kMainTag)) return *camera;
    if (!oldest || camera->object.Serial() < oldest->object.Serial()) oldest = &*camera;
  }
  return oldest;
}

/// Nearer than this in front of the camera, a point is taken to lie on its plane.
constexpr float kLeastDepth = 1e-4f;

}  // namespace

Ref<Camera> Camera::Main() {
  // A listed camera without the tag does not settle it: the wider search may still find a tagged
  // one.
  const Ref<Camera> main = ChooseMain(AllEnabled());
  // While a scene wakes, its camera may not be listed yet.
  return main && main->object.HasTag(kMainTag) ? main : ChooseMain(FindAll<Camera>());
}

void Camera::OnLateFrame() {
  if (Main().Get() == this) Animator::SetViewpoint(object.Position());
}

Rect Camera::PixelRect() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
  return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().Size();
  return customAspect.value_or(size.x > 0 && size.y > 0 ? size.x / size.y : 1);
}

Mat4 Camera::WorldToCamera() const {
  if (customWorldToCamera) return *customWorldToCamera;
  // Objects look along +z but camera space looks down -z, hence the flipped axis: a point 5 ahead
  // gets z = -5.
  return glm::inverse(Compose(object.Position(), object.Rotation(), {1, 1, -1}));
}

Mat4 Camera::Projection() const {
  if (customProjection) return *customProjection;
  if (!orthographic) return glm::perspective(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  const float halfWidth = orthographicSize * Aspect();
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec4 seen = WorldToCamera() * Vec4(point, 1), clip = Projection() * seen;
  // Behind the camera z is negative, and in perspective x and y come out mirrored, so callers must
  // check z first.
  return {clip.w == 0 ? Vec2() : Vec2(clip) / clip.w * 0.5f + 0.5f, -seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 fraction = WorldToViewportPoint(point);
  const Rect pixels = PixelRect();
  return {pixels.min + Vec2(fraction) * pixels.Size(), fraction.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Mat4 projection = Projection();
  const Vec4 axis = projection * Vec4(0, 0, -point.z, 1);
  // Undoes the projection at a known depth. With a 90 degree view, aspect 1 and depth 10, `axis.w`
  // is 10; viewport x 0.75 is 0.5 in clip fractions, which gives 0.5 * 10 / 1 = 5 units to the
  // right.
  const Vec2 across = ((Vec2(point) * 2 - 1.f) * axis.w - Vec2(axis)) / Vec2(projection[0][0], projection[1][1]);
  return TransformPoint(glm::inverse(WorldToCamera()), {across, -point.z});
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  // The lower limit of one pixel avoids dividing by zero when the picture is empty.
  return ViewportToWorldPoint({(Vec2(point) - pixels.min) / glm::max(pixels.Size(), 1.f), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 start = ScreenToWorldPoint({point, nearClip});
  return {start, Normalized(ScreenToWorldPoint({point, farClip}) - start)};
}

bool Camera::Sees(const Bounds& bounds) const {
  return !bounds.IsEmpty() && Frustum(Projection() * WorldToCamera()).Touches(bounds);
}

std::optional<Rect> Camera::ViewportRectOf(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return std::nullopt;
  const Mat4 toClip = Projection() * WorldToCamera();
  std::array<Vec4, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                      i & 4 ? bounds.max.z : bounds.min.z);
    corners[i] = toClip * Vec4(corner, 1);
  }
  std::optional<Rect> rect;
  const auto include = [&](Vec4 clip) {
    // Clamping means that a box in front but off to one side yields a rect of no width at that
    // edge, not nothing.
    const Vec2 point = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f);
    rect = rect ? Rect{glm::min(rect->min, point), glm::max(rect->max, point)} : Rect{point, point};
  };
  // The corners in front of the camera, and where the box's edges cross into view.
  for (int i = 0; i < 8; ++i) {
    const Vec4 from = corners[i];
    if (from.w > kLeastDepth) include(from);
    for (int axis : {1, 2, 4}) {
      // Visits each of the twelve edges once, from the end whose bit is clear.
      if (i & axis) continue;
      const Vec4 to = corners[i | axis];
      if ((from.w > kLeastDepth) != (to.w > kLeastDepth)) {
        // Mixes before the divide by w, as clip coordinates are linear along an edge. For w from 2
        // to -2 the cut lies just before halfway.
        include(glm::mix(from, to, (kLeastDepth - from.w) / (to.w - from.w)));
      }
    }
  }
  return rect;
}

}  // namespace vandrel
