/*
 * Holds the input and display steps common to the mini-game scenes as free functions without state
 * of their own: the caller keeps the page index, and opening or closing the menu is skipped when
 * its manager has no instance.
 */
#include "world/minigames/minigame_screens.h"

#include "engine/host/screen.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/stick_input_manager.h"

namespace vandrel::MiniGameScreens {

void FreeCursor() {
  Screen::SetCursorVisible(true);
  Screen::SetCursorLocked(false);
}

void ShowPage(const Refs<Object>& pages, int index) {
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i]->SetActive(i == index);
}

bool StepPages(const Refs<Object>& pages, int& index) {
  int step = 0;
  if (InputUtility::GetButtonDown_OK(true) || StickInputManager::IsPressed_LeftStick_Right()) {
    step = 1;
  } else if (StickInputManager::IsPressed_LeftStick_Left()) {
    step = -1;
  }
  if (step == 0) return false;
  const int count = static_cast<int>(pages.size());
  // Of three pages, a push left on page 0 gives -1 and then 2, while OK on page 2 gives 3, which
  // ends the pages and shows page 0 again.
  index += step;
  if (index < 0) index = count - 1;
  const bool done = index >= count;
  if (done) index = 0;
  ShowPage(pages, index);
  return done;
}

bool IsMenuOpen() { return MenuManagerWithoutUIManager::IsOpen(); }

void OpenMenuOnPress() {
  if (ModalScreen::TakePresses() || !InputUtility::GetButtonDown("Menu")) return;
  if (const auto menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(true);
}

void CloseMenu() {
  if (const auto menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(false);
}

}  // namespace vandrel::MiniGameScreens
