#pragma once

#include "engine/ui/widgets/toggle.h"

namespace vandrel {

/// Asks before low-load mode is switched on, since that goes back to the title.
class SettingConfirm : public Component {
 public:
  Ref<Object> confirmPanel;
  Ref<Toggle> lowModeToggle;

  /// For whenever the toggle changes.
  void showPanel();
  void Confirm(bool isOK);

 private:
  /// Closing the settings on the open question answers no.
  void OnDisable() override;
};

}  // namespace vandrel
