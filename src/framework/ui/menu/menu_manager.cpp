/*
 * Opens and closes pause menus by first asking the modal screens, then switching the panel and the
 * time scale together. Both managers share these helpers, and the deferred call goes to whichever
 * of them exists.
 */
#include "framework/ui/menu/menu_manager.h"

#include "combat/enemy_editor_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/ui_manager.h"
#include "world/space_manager.h"

namespace vandrel {
namespace {

/// A menu never opens under a screen that is up, nor over one that does not let it.
bool Refused(bool open) {
  // Closing skips the question, so a screen that is up cannot keep the menu open and time stopped.
  if (!open || ModalScreen::MayMenuOpen()) return false;
  Log("The menu waits for the screen that is up");
  return true;
}

void ShowAndPause(SelectableButtonParent& panel, bool open) {
  panel.SetActive(open);
  open ? TimeScaleManager::ToZero() : TimeScaleManager::ToOne();
}

}  // namespace

bool MenuManager::IsOpen() { return Instance() && UIManager::Instance()->MenuParent->IsOpen(); }

void MenuManager::DoMenu(bool open) {
  if (Refused(open)) return;
  // The editor panel is closed only when the menu opens, whereas the space manager is told of both
  // opening and closing.
  if (const auto editor = EnemyEditorManager::Instance(); editor && open) editor->PanelClose();
  if (const auto space = SpaceManager::Instance()) space->DoMenu(open);
  ShowAndPause(*UIManager::Instance()->MenuParent, open);
}

void MenuManagerWithoutUIManager::DoMenu(bool open) {
  if (!Refused(open)) ShowAndPause(*MenuParent, open);
}

Routine MenuCall::DoMenuNextFrame(bool open) {
  co_await NextFrame();
  // The instances are fetched after the wait, so the managers present in the later frame are the
  // ones called.
  if (const auto menu = MenuManager::Instance()) menu->DoMenu(open);
  if (const auto menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(open);
}

}  // namespace vandrel
