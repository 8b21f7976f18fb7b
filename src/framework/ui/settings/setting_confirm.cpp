/*
 * Switching off takes effect at once, while switching on only shows the panel and leaves the rest
 * to Confirm.
 */
#include "framework/ui/settings/setting_confirm.h"

#include "framework/scene_changer.h"
#include "framework/ui/settings/low_load_mode.h"

namespace vandrel {

void SettingConfirm::showPanel() {
  if (lowModeToggle->IsOn()) {
    confirmPanel->SetActive(true);
  } else {
    LowLoadMode::Set(false);
  }
}

void SettingConfirm::Confirm(bool isOK) {
  LowLoadMode::Set(isOK);
  // Set silently, so that the answer does not count as a new change and ask again.
  lowModeToggle->SetOnSilently(isOK);
  confirmPanel->SetActive(false);
  if (isOK) SceneChanger::Load(SceneName::Title);
}

void SettingConfirm::OnDisable() {
  if (!IsDestroyed() && confirmPanel && confirmPanel->ActiveSelf()) Confirm(false);
}

}  // namespace vandrel
