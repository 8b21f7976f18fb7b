#pragma once

namespace vandrel {

/// The span of a setting that a slider edits.
struct SettingRange {
  float low = 0;
  float high = 1;
};

/// What the player has chosen. It is saved whole.
struct Settings {
  static constexpr SettingRange kCameraSpeedRange{1, 11};
  static constexpr SettingRange kCameraDistanceRange{-2.5f, 5};
  static constexpr SettingRange kVolumeRange{0, 1};

  /// The first run has picked the language.
  bool Inithialized = false;
  float CameraSpeed = 5;
  bool CameraInverse_X = false;
  bool CameraInverse_Y = false;
  float Volume = 1;
  float Volume_BGM = 1;
  float Volume_SE = 0.8f;
  /// In `LanguageUtility::LanguageList`.
  int Language = 0;
  bool Vibration = true;
  /// In `SettingsManager::ResolitionScaleList`; -1 until one is chosen.
  int ResoIndex = -1;
  bool FullScreen = true;
  /// Added to the distance of the player's camera.
  float CameraDistance = 0;
  bool WaterReflection = true;
  bool LowLoadMode = false;

  bool operator==(const Settings&) const = default;
  void Fields(auto& field) {
    field("Inithialized", Inithialized);
    field("CameraSpeed", CameraSpeed);
    field("CameraInverse_X", CameraInverse_X);
    field("CameraInverse_Y", CameraInverse_Y);
    field("Volume", Volume);
    field("Volume_BGM", Volume_BGM);
    field("Volume_SE", Volume_SE);
    field("Language", Language);
    field("Vibration", Vibration);
    field("ResoIndex", ResoIndex);
    field("FullScreen", FullScreen);
    field("CameraDistance", CameraDistance);
    field("WaterReflection", WaterReflection);
    field("LowLoadMode", LowLoadMode);
  }
};

}  // namespace vandrel
