/*
 * Opening shows the panel before it gathers and registers the buttons, and closing hides it before
 * it unregisters them.
 */
#include "framework/ui/menu/selectable_button_parent.h"

#include "framework/ui/menu/selectable_button_manager.h"

namespace vandrel {

void SelectableButtonParent::Open() {
  ShowCanvasGroup(object.GetOrAdd<CanvasGroup>(), true);
  Setup();
}

void SelectableButtonParent::Close() {
  ShowCanvasGroup(object.GetOrAdd<CanvasGroup>(), false);
  ClearButtons();
}

void SelectableButtonParent::Setup() {
  // A list that has something in it is kept, so buttons added below the panel later are not picked
  // up.
  if (SelectableButtonList.empty()) SelectableButtonList = object.GetAllInChildren<SelectableButton>();
  SelectableButtonManager::SetupButton(SelectableButtonList);
}

void SelectableButtonParent::ClearButtons() { SelectableButtonManager::RemoveButtons(SelectableButtonList); }

void ShowCanvasGroup(CanvasGroup& group, bool shown) {
  group.object.SetActive(shown);
  group.alpha = shown ? 1 : 0;
  group.interactable = group.blocksPointer = shown;
}

}  // namespace vandrel
