/*
 * Ties a row's widget to one field of the settings record, found by the row's type. Setup picks
 * the record, ShowValue copies the field into the widget, and UpdateInput copies the widget back.
 * ShowValue therefore has to run before the first input, or the widget's old value would overwrite
 * the record.
 */
#include "framework/ui/settings/setting_button.h"

#include "framework/ui/language/language_utility.h"
#include "framework/ui/settings/low_load_mode.h"
#include "framework/ui/settings/screen_manager.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/stick_input_manager.h"

namespace vandrel {
namespace {

/// How many presses take a slider from end to end.
constexpr float kSliderSteps = 10;

/// Null for a row without a slider.
float* Number(Settings& settings, SettingType type) {
  // The pointer serves both to read and to write, so a new slider type needs a case here or its
  // value is not stored.
  switch (type) {
    case SettingType::CameraSpeed:
      return &settings.CameraSpeed;
    case SettingType::CameraDistance:
      return &settings.CameraDistance;
    case SettingType::Volume:
      return &settings.Volume;
    case SettingType::Volume_BGM:
      return &settings.Volume_BGM;
    case SettingType::Volume_SE:
      return &settings.Volume_SE;
    default:
      return nullptr;
  }
}

/// Null for a row whose toggle is not a setting.
bool* Flag(Settings& settings, SettingType type) {
  switch (type) {
    case SettingType::CameraInverse_X:
      return &settings.CameraInverse_X;
    case SettingType::CameraInverse_Y:
      return &settings.CameraInverse_Y;
    case SettingType::Vibration:
      return &settings.Vibration;
    case SettingType::FullScreen:
      return &settings.FullScreen;
    case SettingType::WaterReflection:
      return &settings.WaterReflection;
    case SettingType::LowLoadMode:
      return &settings.LowLoadMode;
    default:
      return nullptr;
  }
}

}  // namespace

void SettingButton::Setup(SettingType type) {
  settingType = type;
  // Without a manager the row keeps the record it had, which at first is its own.
  if (Settings* record = SettingsManager::DSettings()) ds = record;
}

void SettingButton::ShowValue() {
  if (const float* number = Number(*ds, settingType)) slider->SetValue(*number);
  if (const bool* flag = Flag(*ds, settingType)) {
    // Switching low-load mode on asks for confirmation, which opening the panel must not.
    settingType == SettingType::LowLoadMode ? toggle->SetOnSilently(*flag) : toggle->SetOn(*flag);
  }
  if (settingType == SettingType::ResolutionIndex) text->text = SettingsManager::GetCurrentResolutionPer();
}

void SettingButton::UpdateInput() {
  SelectableButton::UpdateInput();
  if (settingInputType == SettingInputType::Toggle) UpdateToggle();
  if (settingInputType == SettingInputType::Slider) UpdateSlider();
  if (settingInputType == SettingInputType::Text && InputUtility::GetButtonDown_OK(IsPointerIn)) StepText();
}

void SettingButton::FullScreenMode() {
  // The exchange stores the toggle's state and returns the old one, so the screen changes only
  // when the two differ.
  if (std::exchange(ds->FullScreen, toggle->IsOn()) != toggle->IsOn()) ScreenManager::FullScreen(toggle->IsOn());
}

void SettingButton::UpdateToggle() {
  if (InputUtility::GetButtonDown("Jump")) toggle->SetOn(!toggle->IsOn());
  // This has to come before the copy below, which would make record and toggle agree and hide the
  // change.
  if (settingType == SettingType::FullScreen) FullScreenMode();
  if (settingType == SettingType::LowLoadMode) LowLoadMode::Set(toggle->IsOn());
  if (bool* flag = Flag(*ds, settingType)) *flag = toggle->IsOn();
}

void SettingButton::UpdateSlider() {
  // A slider from 1 to 11 moves by 1 a press.
  const float step = (slider->maxValue - slider->minValue) / kSliderSteps;
  if (StickInputManager::IsPressed_LeftStick_Left()) slider->SetValue(slider->Value() - step);
  if (StickInputManager::IsPressed_LeftStick_Right()) slider->SetValue(slider->Value() + step);
  // Copied on each update and not just after a press, so a value that the slider got in another
  // way is stored too.
  if (float* number = Number(*ds, settingType)) *number = slider->Value();
}

void SettingButton::StepText() {
  if (settingType == SettingType::Language) {
    // After the last language it starts again at 0.
    ds->Language = LanguageUtility::Exists(ds->Language + 1) ? ds->Language + 1 : 0;
    LanguageUtility::SetLanguage(ds->Language);
  } else if (settingType == SettingType::ResolutionIndex) {
    // This changes the manager's record, and ShowValue reads the percentage back from there.
    SettingsManager::NextResolution();
    ShowValue();
  }
}

}  // namespace vandrel
