#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "framework/ui/menu/selectable_button.h"
#include "framework/ui/settings/setting_type.h"
#include "framework/ui/settings/settings.h"

namespace vandrel {

/// A row of the settings panel. While it is selected, it copies its widget's value into the settings record.
class SettingButton : public SelectableButton {
 public:
  SettingType settingType = SettingType::CameraSpeed;
  SettingInputType settingInputType = SettingInputType::Other;
  Ref<Toggle> toggle;
  Ref<Slider> slider;
  Ref<Text> text;
  Ref<Object> confirmPanel;

  /// Binds the row to the manager's record.
  void Setup(SettingType type);
  /// Sets the widget from the record.
  void ShowValue();
  void UpdateInput() override;
  /// Changes the screen when the toggle no longer agrees with the record.
  void FullScreenMode();

 private:
  void UpdateToggle();
  void UpdateSlider();
  void StepText();

  /// What it writes to until `Setup`.
  Settings unbound;
  Settings* ds = &unbound;
};

/// A row that does nothing.
class SettingScript : public Component {
 public:
  enum class SettingType { Toggle = 0, Slider = 1, TextList = 2 };

  SettingType settingType = SettingType::Toggle;
  Ref<Toggle> toggle;
  Ref<Slider> slider;
  Refs<Text> textList;

  void Update_Setting() {}
};

}  // namespace vandrel
