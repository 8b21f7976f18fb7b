/*
 * Hands a set of buttons to the shared navigation on opening and takes the same set out on
 * closing, which also happens when the component is disabled.
 */
#include "framework/ui/menu/selectable_button_group.h"

#include "framework/ui/menu/selectable_button_manager.h"

namespace vandrel {

void SelectableButtonGroup::Open() {
  Setup();
  isOpen = true;
}

void SelectableButtonGroup::Close() {
  ClearButtons();
  isOpen = false;
}

void SelectableButtonGroup::Setup() {
  // Once filled, the list is reused, so buttons added below the object later are not picked up.
  if (SelectableButtonList.empty()) {
    SelectableButtonList = object.GetAllInChildren<SelectableButton>();
    for (const Ref<SelectableButton>& button : SelectableButtonList) Log("{}", button->object.Name());
  }
  const auto pointerOnly = std::ranges::find_if(
      SelectableButtonList, [](const auto& button) { return button && button->object.Name() == kPointerOnlyName; });
  // This has to come before the hand-over, or the navigation could select an entry that is hidden.
  if (pointerOnly != SelectableButtonList.end()) {
    (*pointerOnly)->object.SetActive(false);
    SelectableButtonList.erase(pointerOnly);
  }
  SelectableButtonManager::SetupButton(SelectableButtonList);
}

void SelectableButtonGroup::ClearButtons() { SelectableButtonManager::RemoveButtons(SelectableButtonList); }

}  // namespace vandrel
