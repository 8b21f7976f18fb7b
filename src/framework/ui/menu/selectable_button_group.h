#pragma once

#include "framework/ui/menu/selectable_button.h"

namespace vandrel {

/// The buttons below its object, which it hands to the navigation while it is open. Showing them is the owner's job.
class SelectableButtonGroup : public Component {
 public:
  /// A button on an object of this name is hidden and never offered.
  static constexpr char kPointerOnlyName[] = "Low Load";

  /// Left empty, it is filled with the active buttons below when the group first opens.
  Refs<SelectableButton> SelectableButtonList;

  void Open();
  void Close();
  void SetActive(bool active) { active ? Open() : Close(); }
  bool IsOpen() const { return isOpen; }

  void Setup();
  void ClearButtons();

 private:
  void OnDisable() override { Close(); }

  bool isOpen = false;
};

}  // namespace vandrel
