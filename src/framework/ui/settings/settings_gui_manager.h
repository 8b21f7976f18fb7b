#pragma once

#include <map>

#include "engine/ui/canvas.h"
#include "framework/singleton_behaviour.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "framework/ui/settings/setting_type.h"

namespace vandrel {

class SettingButton;

/// The settings panel. The game is paused while it is open; closing applies and saves.
class SettingsGUIManager : public SingletonSerializedBehaviour<SettingsGUIManager> {
 public:
  static bool IsOpen() { return Instance() && Instance()->SettingGroup->IsOpen(); }

  Ref<vandrel::CanvasGroup> CanvasGroup;
  Ref<SelectableButtonGroup> SettingGroup;
  /// A row for every type.
  std::map<SettingType, Ref<SettingButton>> SettingButtonDictionary;

  void DoSettings(bool open);
  void SetActiveCanvasGroup(bool open);
  /// Fills every row from the record.
  void ApplySettings_GUI();
  void Reset();
  void ChangeSettings(bool isContents) {}

 private:
  void OnWake() override;
};

/// Opens and closes the settings a frame late, so that the press on a button is not read again by what it opens. Its
/// object must stay active.
class SettingCall : public Component {
 public:
  void DoSettings(bool open);
  void ChangeSettings() { SettingsGUIManager::Instance()->ChangeSettings(true); }
  void ChangeSettings_Back() { SettingsGUIManager::Instance()->ChangeSettings(false); }

 private:
  Routine DoSettingsNextFrame(bool open);
};

}  // namespace vandrel
