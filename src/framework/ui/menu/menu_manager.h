#pragma once

#include "framework/singleton_behaviour.h"
#include "framework/ui/menu/selectable_button_parent.h"

namespace vandrel {

/// Opens and closes the HUD's pause menu. Opening always pauses and closing always resumes. It does not open while a
/// screen is up that the menu may not come over (`ModalScreen`).
class MenuManager : public SingletonBehaviour<MenuManager> {
 public:
  static bool IsOpen();
  void DoMenu() { DoMenu(!IsOpen()); }
  void DoMenu(bool open);
};

/// The same for a scene that has no HUD, with a panel of its own.
class MenuManagerWithoutUIManager : public SingletonSerializedBehaviour<MenuManagerWithoutUIManager> {
 public:
  Ref<SelectableButtonParent> MenuParent;

  static bool IsOpen() { return Instance() && Instance()->MenuParent->IsOpen(); }
  void DoMenu(bool open);
};

/// Opens or closes whichever pause menu the scene has a frame late, so that the press on a button is not read again by
/// what it opens. Its object must stay active.
class MenuCall : public Component {
 public:
  void DoMenu(bool open) { Run(DoMenuNextFrame(open)); }

 private:
  Routine DoMenuNextFrame(bool open);
};

/// A phone game has no quit button.
class GameQuit : public Component {
 public:
  void Quit() {}
};

}  // namespace vandrel
