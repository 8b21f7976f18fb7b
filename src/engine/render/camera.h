#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/listed.h"

namespace vandrel {

class Texture;

/// Draws the world as its object sees it, looking along its forward axis. Screen points are pixels from the bottom
/// left, with the distance in front of the camera as z.
class Camera : public Listed<Camera> {
 public:
  enum class Clear { Sky, Color, DepthOnly };
  static constexpr std::string_view kMainTag = "MainCamera";

  /// The enabled camera tagged `kMainTag`, or else the oldest one that draws to the screen. Null when there is none.
  static Ref<Camera> Main();

  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.2f;
  float farClip = 1000;
  bool orthographic = false;
  /// Half the height that it sees.
  float orthographicSize = 5;
  /// The part of the screen or texture that it fills, in fractions.
  Rect viewport{{0, 0}, {1, 1}};
  /// Cameras with a higher order draw later. Those with a texture come before all others.
  int order = 0;
  LayerMask cullingMask = LayerMask::All();
  Clear clear = Clear::Sky;
  Color background = kBlack;
  bool shadows = true;
  bool pointLights = true;
  bool fog = true;
  /// Scales, on top of the quality level, the distances at which things are simplified and dropped: a picture that
  /// nobody looks at closely, such as a reflection, can do with less.
  float detail = 1;
  /// Of a camera that draws into a texture: the only part of its picture, in fractions from the bottom left, that will
  /// be shown. What lies wholly outside it is left out.
  std::optional<Rect> shownPart;
  /// A `Texture::Format::Target` to draw into instead of the screen.
  std::shared_ptr<Texture> targetTexture;
  std::optional<float> customAspect;
  /// A mirroring matrix is noticed, and faces are still culled from the right side.
  std::optional<Mat4> customWorldToCamera;
  std::optional<Mat4> customProjection;

  Rect PixelRect() const;
  float Aspect() const;
  /// Camera space looks down -z.
  Mat4 WorldToCamera() const;
  Mat4 Projection() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  bool Sees(const Bounds& bounds) const;
  /// The part of the picture, in fractions from the bottom left, that `bounds` may cover; nothing when it lies wholly
  /// behind the camera.
  std::optional<Rect> ViewportRectOf(const Bounds& bounds) const;

  /// Draws into `targetTexture` now, enabled or not. It only does so from `OnWillRender`.
  void Render();

 private:
  void OnWake() override;
  void OnLateFrame() override;
};

}  // namespace vandrel
