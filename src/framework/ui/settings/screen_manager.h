#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Sets the screen's resolution, always in the shape of the display. Only a desktop can leave full screen; there it
/// starts in the mode that the settings ask for.
class ScreenManager : public UpdateFromEx {
 public:
  static void Resize(bool fullScreen, int width, int height);
  static void Resize();
  static void FullScreen(bool active);
  static void ScreenInit();

  // By index into the constants' `Resolutions`. One out of range stands for the display's own.
  static bool Exists(int index);
  /// Such as "1280 X 720".
  static std::string ResolutionText(int index);
  static void SetResolution(bool fullScreen, int index);
  /// Answers the new index.
  static int SetNextResolution(bool fullScreen, int currentIndex);

 private:
  void OnWake() override;
};

}  // namespace vandrel
