/*
 * Fits cameras to screens whose shape differs from the design, once, on waking. One component
 * shrinks the viewport and leaves bars; the other enlarges the orthographic view.
 */
#include "framework/publisher/camera_aspect_components.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace vandrel {
namespace {

float ScreenTallness() { return static_cast<float>(Screen::Height()) / Screen::Width(); }

Vec2 ToHundredths(Vec2 value) { return Vec2(RoundToInt(value.x * 100), RoundToInt(value.y * 100)) / 100; }

}  // namespace

void CameraAspectComponents::OnWake() {
  const float design = _sizeH / _sizeW;
  const float screen = ScreenTallness();
  if (design != screen) {
    // The design's longer direction fills the screen and the other shrinks. For 1136 by 640
    // (1.775) on a 1440 by 1080 screen (1.333), the width is 0.751, so after rounding the viewport
    // runs from 0.12 to 0.87 across.
    const Vec2 size = design > screen ? Vec2{screen / design, 1} : Vec2{1, design / screen};
    const Vec2 corner = ToHundredths((Vec2(1) - size) / 2);
    object.Get<Camera>()->viewport = {corner, corner + ToHundredths(size)};
  }
  Destroy();
}

void CameraAspectComponents2::OnWake() {
  Camera& camera = *object.Get<Camera>();
  camera.orthographicSize = DefaultOrthographicSize;
  if (ScreenTallness() <= DesignRatioH / DesignRatioW) return;
  camera.background = {0, 0, 0, 0.1f};
  // Half the height of a view `MaxDesignWidth` wide: at a tallness of 2, 2 * 640 / 2 = 640.
  camera.orthographicSize = ScreenTallness() * MaxDesignWidth / 2;
}

}  // namespace vandrel
