#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The panel in which the player sets the size of each wave.
class EnemyEditorManager : public SingletonBehaviour<EnemyEditorManager> {
 public:
  static bool IsOpen() { return false; }   // TODO: whether either page is open.
  void ChangeSettings(bool isContents) {}  // TODO: switch between its pages.
  void PanelClose() {}                     // TODO: hide the panel and resume the game.
};

}  // namespace vandrel
