#pragma once

#include "engine/core/enum.h"

namespace vandrel {

/// The rows of the settings panel.
enum class SettingType {
  CameraSpeed = 0,
  CameraInverse_X = 1,
  CameraInverse_Y = 2,
  Volume = 3,
  Volume_BGM = 4,
  Language = 5,
  Vibration = 6,
  Volume_SE = 7,
  UpdateTranslation = 8,
  Debug = 9,
  ResolutionIndex = 10,
  FullScreen = 11,
  CameraDistance = 12,
  WaterReflection = 13,
  LowLoadMode = 14,
};

/// The widget that a row has.
enum class SettingInputType { Other = -1, Toggle = 0, Slider = 1, Text = 2 };

template <>
inline constexpr int kEnumFirst<SettingInputType> = -1;

}  // namespace vandrel
