#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The boss's health bar.
class BossHPManager : public SingletonBehaviour<BossHPManager> {
 public:
  static void HideHealthBar() {}  // TODO: hide the bar, if the scene has one.
};

}  // namespace vandrel
