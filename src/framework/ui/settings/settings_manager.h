#pragma once

#include <array>
#include <optional>

#include "framework/singleton_behaviour.h"
#include "framework/ui/settings/settings.h"

namespace vandrel {

/// Loads, saves and applies the settings. It applies them when it wakes and again for each new scene.
class SettingsManager : public SingletonSerializedBehaviour<SettingsManager> {
 public:
  /// The shares of the screen's size at which the world can be drawn.
  static constexpr std::array ResolitionScaleList{1.f, 0.75f, 0.5f, 0.25f};

  /// The one record, loaded on first use; null when there is no manager. Changes to it last once `Save` is called.
  static Settings* DSettings();
  /// Replaces the record and saves it.
  static void SetDSettings(const Settings& settings);
  /// For readers: a copy of the record, or the defaults when there is no manager.
  static Settings Current();

  static void Save();
  static void ReloadSettings();
  /// Back to the defaults, but for the language and the low-load mode.
  static void Reset();
  /// Language, volumes, camera distance and low-load mode. The other settings are read by those who use them.
  static void ApplySettings();

  /// An index out of range counts as 0.
  static void SetResolution(int index);
  static void NextResolution() { SetResolution(Current().ResoIndex + 1); }
  /// Such as "75%".
  static std::string GetCurrentResolutionPer();
  static void ScreenResolutionSet() {}

  /// Reads the translation sheets again.
  void UpdateTranslation();

 private:
  void OnWake() override;

  std::optional<Settings> dSettings;
};

}  // namespace vandrel
