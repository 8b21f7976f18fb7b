#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class SkyCycleManager;

/// Makes the sky follow the scene's `TimeManager`.
class SkyManager : public SingletonBehaviour<SkyManager> {
 public:
  Template skyboxCycleManagerObj;
  Template skyboxDayNightCycle;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<SkyCycleManager> cycle;
};

}  // namespace vandrel
