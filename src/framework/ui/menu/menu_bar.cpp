/*
 * Steps through tabs by sending a click to the neighbouring button, so the stick and the pointer
 * share the selection code that recolours the tabs and switches the pages.
 */
#include "framework/ui/menu/menu_bar.h"

#include "engine/ui/pointer.h"
#include "framework/ui/stick_input_manager.h"

namespace vandrel {

void MenuBar::Selected(Image& image) {
  const auto found = std::ranges::find(Buttons, Ref(image));
  if (found == Buttons.end()) return;
  currentIndex = found - Buttons.begin();
  for (int i = 0; i < std::ssize(Buttons); ++i) {
    const bool chosen = i == currentIndex;
    Buttons[i]->color = chosen ? color_Selected : color_Normal;
    ButtonsChildren.at(i)->color = chosen ? color_Normal : color_Selected;
    Panels.at(i)->SetActive(chosen);
  }
}

void MenuBar::Change(bool next) {
  const int count = Buttons.size();
  // Adding count - 1 steps back without going negative: with 4 tabs, index 0 becomes (0 + 3) % 4 =
  // 3.
  currentIndex = (currentIndex + (next ? 1 : count - 1)) % count;
  Pointer::SendClick(Buttons[currentIndex]->object);
}

void MenuBar::UpdateMe() {
  if (StickInputManager::IsPressed_LeftStick_Right()) Change(true);
  if (StickInputManager::IsPressed_LeftStick_Left()) Change(false);
}

}  // namespace vandrel
