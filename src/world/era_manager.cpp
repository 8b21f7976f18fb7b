/*
 * Runs a warp in two stages: StartWarp plays the sound and music and shows the tunnel, then GoTo
 * with a scene name freezes play and starts the coroutine that loads the scene. Time travel also
 * records the era it leads to in process-wide state instead of in a field of the manager. The
 * tunnel's own behaviour animates it by the real clock, independently of the manager.
 */
#include "world/era_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "framework/ui/ui_manager.h"
#include "player/v_input_manager.h"
#include "world/camera_brain_changer.h"
#include "world/zone_type.h"

namespace vandrel {
namespace {

// A type of its own gives this value its own ProcessState, apart from any other optional era.
struct Arriving : std::optional<EraType> {};

}  // namespace

std::optional<EraType>& EraManager::ArrivingEra() { return ProcessState<Arriving>(); }

// Does nothing in a scene without a manager.
void EraManager::SetCurrentEra(EraType era) {
  if (const auto manager = Instance()) manager->_CurrentEra = era;
}

void EraManager::SetIsTravering(bool travelling) {
  if (const auto manager = Instance()) manager->_IsTravering = travelling;
}

void EraManager::StartWarp(Object& tunnel) {
  SoundManager::PlaySound(SoundNumber::Warp);
  BGMManager::PlayBGM_WARP();
  CameraBrainChanger::EnableCameraBrainOnTimeline();
  tunnel.SetActive(true);
}

void EraManager::GoTo() {
  StartWarp(*wormhole);
  if (_CurrentEra == EraType::Future) {
    SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::TimeTravel);
    ArrivingEra() = EraType::Normal;
    GoTo(SceneName::City);
  } else if (_CurrentEra == EraType::Normal) {
    ArrivingEra() = EraType::Future;
    GoTo(SceneName::CityFuture);
  }
}

void EraManager::GoToBossDeer() {
  StartWarp(*wormhole2);
  GoTo(SceneName::CityFutureBossDeer);
}

void EraManager::GoTo(std::string sceneName) {
  SaveKeyUtility::ResetEquip();
  TimeScaleManager::ToZero();
  SaveDataManager::Instance()->Save(SaveKeyUtility::TimeTraveled, true);
  if (animator) animator->speed = 0;
  if (const auto input = VInputManager::Instance()) input->IsEnableInput = false;
  UIManager::CanvasEnabled(false);
  _IsTravering = true;
  Run(LoadAsyncScene(std::move(sceneName)));
}

Routine EraManager::LoadAsyncScene(std::string sceneName) {
  // The wait must be in real time: GoTo has just set the time scale to zero, so a wait in game
  // time would not end.
  co_await RealSeconds(kWarpSeconds);
  SceneChanger::Load(sceneName);
}

void Wormhole::OnStart() {
  _myRenderer = object.Get<Renderer>();
  // UpdateMe uses the renderer unchecked, so without one the component switches itself off.
  if (!_myRenderer) return SetEnabled(false);
  if (!tunnel) return;
  if (const auto mesh = tunnel->Get<Animator>()) mesh->speed = tunnelMeshAnimSpeed;
}

void Wormhole::UpdateMe() {
  const float time = Time::Real();
  // Worked out from the clock, not added up: at 10 seconds the default speeds give (-1, -10).
  _myRenderer->OwnMaterial().textureOffset = {time * tunnelTextureTwist, time * tunnelTextureSpeed};
}

}  // namespace vandrel
