/*
 * Switches the settings panel, and with it the pause, the ad banner and the title panel. Opening
 * binds the rows to the settings record and fills them from it; closing applies the record and
 * saves it. SettingCall makes the same switch one frame later.
 */
#include "framework/ui/settings/settings_gui_manager.h"

#include "engine/host/screen.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/title/title_manager.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/settings/screen_manager.h"
#include "framework/ui/settings/setting_button.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/space_manager.h"

namespace vandrel {
namespace {

void ClosePauseMenus() {
  if (const Ref<UIManager> hud = UIManager::Instance()) hud->MenuParent->Close();
  if (const auto menu = MenuManagerWithoutUIManager::Instance()) menu->MenuParent->Close();
}

}  // namespace

void SettingsGUIManager::OnWake() {
  SingletonSerializedBehaviour::OnWake();
  SetActiveCanvasGroup(false);
  SettingGroup->Close();
}

void SettingsGUIManager::SetActiveCanvasGroup(bool open) { ShowCanvasGroup(*CanvasGroup, open); }

void SettingsGUIManager::DoSettings(bool open) {
  if (const Ref<SpaceManager> battle = SpaceManager::Instance()) battle->DoMenu(open);
  // Done on closing as well as on opening, and after DoMenu, so that this close has the last word.
  ClosePauseMenus();
  if (!open) SettingsManager::ApplySettings();
  SetActiveCanvasGroup(open);
  SettingGroup->SetActive(open);

  if (open) {
    TimeScaleManager::ToZero();
    GameAdManager::Instance()->RemoveBanner();
    ApplySettings_GUI();
  } else {
    TimeScaleManager::ToOne();
    SettingsManager::Save();
    GameAdManager::Instance()->ShowBanner();
  }

  if (const Ref<TitleManager> title = TitleManager::Instance()) {
    title->panel_Title->SetActive(!open);
    if (open) Screen::FreeCursor();
  }
}

void SettingsGUIManager::ApplySettings_GUI() {
  Log("ApplySettings_GUI");
  for (SettingType type : EnumValues<SettingType>()) {
    // Types without a stored value, such as Debug, need a row as well, since `at` throws on a
    // missing key.
    SettingButton& row = *SettingButtonDictionary.at(type);
    row.Setup(type);
    row.ShowValue();
  }
}

void SettingsGUIManager::Reset() {
  Log("Reset");
  const bool wasFullScreen = SettingsManager::Current().FullScreen;
  SettingsManager::Reset();
  // SettingsManager::Reset does not touch the screen itself. Full screen is the default, so a
  // windowed game returns to it here, which is why the old mode is read before the reset.
  if (SettingsManager::Current().FullScreen != wasFullScreen) ScreenManager::FullScreen(!wasFullScreen);
  ApplySettings_GUI();
}

void SettingCall::DoSettings(bool open) {
  if (SettingsGUIManager::Instance()) Run(DoSettingsNextFrame(open));
}

Routine SettingCall::DoSettingsNextFrame(bool open) {
  co_await NextFrame();
  SettingsGUIManager::Instance()->DoSettings(open);
}

}  // namespace vandrel
