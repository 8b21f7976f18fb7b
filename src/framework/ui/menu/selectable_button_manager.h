#pragma once

#include "framework/singleton_behaviour.h"
#include "framework/ui/menu/selectable_button.h"

namespace vandrel {

/// The buttons of all open menus in one list, and the one selection among them.
class SelectableButtonManager : public SingletonBehaviour<SelectableButtonManager> {
 public:
  /// Appends the buttons and selects the first of them.
  static void SetupButton(const Refs<SelectableButton>& buttons);
  /// Also moves the index back to 0.
  static void RemoveButtons(const Refs<SelectableButton>& buttons);
  static bool ExistButtons() { return Instance() && !Instance()->SelectableButtonList.empty(); }

  static int CurrentButtonIndex() { return Instance()->currentButtonIndex; }
  static void SetCurrentButtonIndex(int index) { Instance()->currentButtonIndex = index; }
  Ref<SelectableButton> CurrentSelectedButton() const;

  /// Moves the selection along the list, wrapping at its ends.
  static void Change(int offset);
  /// Does nothing for a button that is not open.
  void Change(SelectableButton& button);

  Refs<SelectableButton> SelectableButtonList;

 private:
  void OnFrame() override { UpdateInput(); }
  void UpdateInput();
  void MoveTo(int index);
  void DeselectCurrent();

  int currentButtonIndex = 0;
};

}  // namespace vandrel
