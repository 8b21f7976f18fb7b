#pragma once

#include "engine/ui/canvas.h"
#include "framework/ui/menu/selectable_button.h"

namespace vandrel {

/// A menu panel, which shows and hides itself and hands the buttons below it to the navigation while it is open.
class SelectableButtonParent : public Component {
 public:
  /// Left empty, it is filled with the active buttons below when the panel first opens.
  Refs<SelectableButton> SelectableButtonList;

  void Open();
  void Close();
  void SetActive(bool active) { active ? Open() : Close(); }
  bool IsOpen() const { return object.GetOrAdd<CanvasGroup>().alpha == 1; }

  void Setup();
  void ClearButtons();

 private:
  void OnDisable() override { ClearButtons(); }
};

/// Shows a panel and lets it take input, or does the opposite.
void ShowCanvasGroup(CanvasGroup& group, bool shown);

}  // namespace vandrel
