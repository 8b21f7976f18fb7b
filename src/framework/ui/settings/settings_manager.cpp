/*
 * Holds the settings record and puts it into effect. The record is loaded on first use, with bad
 * values mended and the language picked on a first run. Readers take a copy from Current, while
 * DSettings hands out the record itself for editing. Waking applies it, and so does each scene
 * loaded in single mode; the drawing scale is handled apart from that, by UseDisplayScale.
 */
#include "framework/ui/settings/settings_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "framework/data/constant_scriptable.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/language/language_utility.h"
#include "framework/ui/sound_manager.h"
#include "packages/fracture/fracture.h"
#include "packages/localization/localization.h"
#include "player/vandrel_manager.h"
#include "world/camera_brain_changer.h"
#include "world/camera_shake.h"

namespace vandrel {
namespace {

constexpr int kTargetFragments = 2;

bool IsScaleIndex(int index) { return index >= 0 && index < std::ssize(SettingsManager::ResolitionScaleList); }

/// The stored record is outside input: whatever lies out of its range goes back to its default.
void MendRanges(Settings& settings) {
  const Settings defaults;
  const auto mend = [&](float Settings::*field, SettingRange range) {
    // Asking whether the value is inside and negating the answer also catches NaN, which fails
    // both comparisons. A camera speed of 20 lies outside 1 to 11 and becomes 5.
    if (!(settings.*field >= range.low && settings.*field <= range.high)) settings.*field = defaults.*field;
  };
  mend(&Settings::CameraSpeed, Settings::kCameraSpeedRange);
  mend(&Settings::CameraDistance, Settings::kCameraDistanceRange);
  for (auto volume : {&Settings::Volume, &Settings::Volume_BGM, &Settings::Volume_SE}) {
    mend(volume, Settings::kVolumeRange);
  }
  if (!LanguageUtility::Exists(settings.Language)) settings.Language = defaults.Language;
  if (!IsScaleIndex(settings.ResoIndex)) settings.ResoIndex = defaults.ResoIndex;
}

Settings LoadRecord() {
  Settings settings = SaveDataManager::Instance()->Load(SaveKeyUtility::SettingsKey, Settings());
  MendRanges(settings);
  // The exchange marks the record as set up and returns the old mark. False means a first run,
  // where the locale picks the language; if it matches none, the language stays as it is.
  if (std::exchange(settings.Inithialized, true)) {
    Log("データがあった");
  } else {
    settings.Language = LanguageUtility::IndexForLocale(Host::Current().Info().locale).value_or(settings.Language);
    Log("初期Language : {}", settings.Language);
  }
  Log("Load Settings");
  return settings;
}

void UseDisplayScale(int index) {
  // The index must be in range, since `at` throws otherwise. Index 1 gives level 1 and a scale of
  // 0.75.
  Quality() = {.level = index, .renderScale = SettingsManager::ResolitionScaleList.at(index), .skinWeights = 1};
  Host::Current().SetVSync(true);
  const PixelSize display = Screen::DisplaySize();
  Log("QualityLevel = {0}, DEVICE DPI = {1}, Current DPI = {2}, RESOLUTION = {3}, {4}", Quality().level, Screen::Dpi(),
      Quality().renderScale, display.width, display.height);
}

}  // namespace

Settings* SettingsManager::DSettings() {
  const Ref<SettingsManager> manager = Instance();
  if (!manager) {
    Log("SettingsManagerない");
    return nullptr;
  }
  if (!manager->dSettings) manager->dSettings = LoadRecord();
  // The pointer leads into the manager's own storage. ReloadSettings writes to the same place, so
  // a settings row that holds the pointer sees the new values, but it must not outlive the
  // manager.
  return &*manager->dSettings;
}

void SettingsManager::SetDSettings(const Settings& settings) {
  if (Settings* record = DSettings()) {
    *record = settings;
    Save();
  }
}

Settings SettingsManager::Current() { return Instance() ? *DSettings() : Settings(); }

void SettingsManager::Save() {
  Log("Save Settings");
  if (const Settings* record = DSettings()) SaveDataManager::Instance()->Save(SaveKeyUtility::SettingsKey, *record);
}

void SettingsManager::ReloadSettings() {
  if (!Instance()) return;
  Instance()->dSettings = LoadRecord();
  ApplySettings();
}

void SettingsManager::Reset() {
  const Settings before = Current();
  SetDSettings({.Language = before.Language, .LowLoadMode = before.LowLoadMode});
  // The index is back at -1 and ApplySettings leaves the drawing scale alone, so the quality is
  // reset here.
  Quality() = {};
  ApplySettings();
}

void SettingsManager::ApplySettings() {
  const Settings settings = Current();
  LanguageUtility::SetLanguage(settings.Language);
  AudioListener::SetVolume(settings.Volume);
  SoundManager::VolumeChange(ConstantScriptable::Sound_BGM, settings.Volume_BGM);
  SoundManager::VolumeChange(ConstantScriptable::Sound_SE, settings.Volume_SE);
  // Timeline effects have no slider of their own and follow the one for effects.
  SoundManager::VolumeChange(ConstantScriptable::Sound_SE_Timeline, settings.Volume_SE);
  Fracture::Settings().targetFragments = kTargetFragments;

  const Ref<VandrelManager> player = VandrelManager::Instance();
  // What follows needs the player, so a scene without one stops here.
  if (!player) return;
  if (player->CameraShakeScript) player->CameraShakeScript->cameraDistance = settings.CameraDistance;
  CameraBrainChanger::EnableCameraBrain();
  if (player->ProjectorScript) player->ProjectorScript->SetEnabled(!settings.LowLoadMode);
}

void SettingsManager::SetResolution(int index) {
  // This also makes NextResolution go round: from 3 it asks for 4 and gets 0.
  if (!IsScaleIndex(index)) index = 0;
  if (Settings* record = DSettings()) record->ResoIndex = index;
  UseDisplayScale(index);
}

std::string SettingsManager::GetCurrentResolutionPer() {
  const int index = Current().ResoIndex;
  // While no scale is chosen the index is -1, which reads as "100%".
  return fmt::format("{}%", RoundToInt(ResolitionScaleList[IsScaleIndex(index) ? index : 0] * 100));
}

void SettingsManager::UpdateTranslation() { Localization::Reload(); }

void SettingsManager::OnWake() {
  SingletonSerializedBehaviour::OnWake();
  // If the base call has destroyed this object, it must neither apply anything nor listen for
  // scenes.
  if (IsDestroyed()) return;
  ApplySettings();
  if (IsScaleIndex(Current().ResoIndex)) UseDisplayScale(Current().ResoIndex);
  // The sound manager has woken before this, so it unmutes first and the player's own volume has the last word.
  Scenes::Loaded().Add(*this, [](Scene&, LoadMode mode) {
    if (mode == LoadMode::Single) ApplySettings();
  });
}

}  // namespace vandrel
