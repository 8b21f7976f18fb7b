#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The panel in which the player sets the size of each wave.
class EnemyEditorManager : public SingletonBehaviour<EnemyEditorManager> {
 public:
  void PanelClose() {}  // TODO: hide the panel and resume the game.
};

}  // namespace vandrel
