#pragma once

#include "engine/ui/widgets/toggle.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class DebugManager : public SingletonBehaviour<DebugManager> {
 public:
  bool DebugMode = false;
  Ref<Object> debugPanel;
  Ref<Toggle> debugToggle;

  /// Shows the panel and makes the player invincible and all-powerful, or undoes all that.
  void DebugActive(bool active);
};

}  // namespace vandrel
