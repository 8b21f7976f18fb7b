/*
 * Creates the sky's cycle objects as its children, then overwrites the paused cycle's progress
 * with the clock's on each frame.
 */
#include "world/sky_manager.h"

#include "packages/sky/sky_cycle.h"
#include "world/time_manager.h"

namespace vandrel {

void SkyManager::OnStart() {
  cycle = skyboxCycleManagerObj.Instantiate({.parent = object}).Get<SkyCycleManager>();
  skyboxDayNightCycle.Instantiate({.parent = object});
  cycle->paused = true;
}

void SkyManager::OnFrame() { cycle->cycleProgress = TimeManager::DayProgress(); }

}  // namespace vandrel
