#pragma once

#include "engine/host/host.h"

namespace vandrel {

namespace Screen {

/// In pixels.
Vec2 Size();
int Width();
int Height();
/// The size of the monitor, whatever the window's.
PixelSize DisplaySize();
float Dpi();
bool IsFullScreen();
void SetResolution(int width, int height, bool fullScreen);

bool IsCursorVisible();
void SetCursorVisible(bool visible);
/// A locked cursor stays in place and only reports movement.
bool IsCursorLocked();
void SetCursorLocked(bool locked);
/// Shows and unlocks it.
void FreeCursor();

}  // namespace Screen

/// What the renderer reads each frame.
struct QualitySettings {
  static constexpr int kLevels = 4;

  /// 0 is the finest, `kLevels - 1` the fastest.
  int level = 0;
  /// The share of the screen's width and height at which the world is drawn. Widgets are always drawn in full.
  float renderScale = 1;
  /// The most bones that move one vertex; a hint.
  int skinWeights = 4;
};

QualitySettings& Quality();

}  // namespace vandrel
