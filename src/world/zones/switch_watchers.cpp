/*
 * Two watchers look at their plates about once a second of game time and start a cut-scene when
 * all of them are down. FinishedTimeline ends the looking, and a saved flag lets OnStart restore
 * the outcome later without the scene. The plates are polled, so one pressed and released between
 * two looks goes unnoticed.
 */
#include "world/zones/switch_watchers.h"

#include "engine/render/mesh_renderer.h"
#include "framework/save/save_data_manager.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

constexpr float kCheckInterval = 1;

/// Counts down `timeleft` in game time, and answers whether it is time to look again.
bool Due(float& timeleft) {
  timeleft -= Time::Delta();
  if (timeleft > 0) return false;
  timeleft = kCheckInterval;
  return true;
}

}  // namespace

void SwitchCallRobo::OnStart() {
  const bool called = SaveDataManager::Instance()->Load(SaveKeyUtility::Robo, false);
  if (called) RoboSpawn(true);
  FinishedTimeline = called;
}

void SwitchCallRobo::RoboSpawn(bool shown) { robo->SetActive(shown); }

void SwitchCallRobo::UpdateMe() {
  if (FinishedTimeline || !Due(timeleft)) return;
  // A plate still on its way down does not count. An empty list passes at the first look.
  if (std::ranges::all_of(Switches, [](const Ref<Switch>& plate) { return plate->IsPressed(); })) RoboTimelineStart();
}

void SwitchCallRobo::RoboTimelineStart() {
  // Set and saved as the scene starts, not when it ends, so the next update cannot start it again.
  FinishedTimeline = true;
  SaveDataManager::Instance()->Save(SaveKeyUtility::Robo, true);
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::Robo);
}

void SwitchTimeTravel::OnStart() {
  if (EraManager::CurrentEra() == EraType::Future ||
      SaveDataManager::Instance()->Load(SaveKeyUtility::TimeTravelOpened, false)) {
    OpenSimple();
  }
}

void SwitchTimeTravel::OpenSimple() {
  portal->SetActive(true);
  FinishedTimeline = true;
  Light(Cable_Dog, true);
  Light(Cable_Deer, true);
  switch_Deer->AlreadyPressed();
  switch_Dog->AlreadyPressed();
}

void SwitchTimeTravel::Light(const Refs<MeshRenderer>& cables, bool lit) const {
  for (const Ref<MeshRenderer>& cable : cables) cable->SetMaterial(lit ? on : off);
}

void SwitchTimeTravel::UpdateMe() {
  if (FinishedTimeline || !Due(timeleft)) return;
  const bool dog = switch_Dog->IsPressed(), deer = switch_Deer->IsPressed();
  // Lit or darkened at each look, so a plate that rises again loses its light until the portal
  // opens.
  Light(Cable_Dog, dog);
  Light(Cable_Deer, deer);
  if (dog && deer) Run(PortalOpen());
}

Routine SwitchTimeTravel::PortalOpen() {
  // Set before the wait, or UpdateMe could start a second opening during it.
  FinishedTimeline = true;
  SaveDataManager::Instance()->Save(SaveKeyUtility::TimeTravelOpened, true);
  co_await RealSeconds(0.5f);
  CityTimelineManager::Instance()->PlayTimeline(PlayableType::TimeTravel);
  portal->SetActive(true);
}

}  // namespace vandrel
