/*
 * Decides when the main camera's cinematic brain goes off again. Requests switch it on and set the
 * timer or the timeline flags; `UpdateMe` reads these and calls `SwitchOff`.
 */
#include "world/camera_brain_changer.h"

#include "engine/render/camera.h"
#include "packages/cinematic/virtual_camera.h"

namespace vandrel {

Ref<CameraBrainChanger> CameraBrainChanger::OnMainCamera() {
  const auto camera = Camera::Main();
  const auto changer = camera ? camera->object.Get<CameraBrainChanger>() : nullptr;
  // `cameraBrain` is filled in `OnWake`, so a changer that is not awake yet is treated as absent.
  return changer && changer->IsAwake() ? changer : nullptr;
}

void CameraBrainChanger::EnableCameraBrain() {
  if (const auto changer = OnMainCamera()) {
    changer->_time = 0;
    changer->cameraBrain->SetEnabled(true);
  }
}

void CameraBrainChanger::EnableCameraBrainOnTimeline() {
  if (const auto changer = OnMainCamera()) {
    changer->_isEnableTimeline = true;
    // Drops an end noted but not yet handled, so a cut-scene that follows at once keeps the brain.
    changer->_isFinishedTimeline = false;
    changer->cameraBrain->SetEnabled(true);
  }
}

void CameraBrainChanger::DisableCameraBrainOnTimeline() {
  if (const auto changer = OnMainCamera()) changer->_isFinishedTimeline = true;
}

void CameraBrainChanger::OnWake() { cameraBrain = object.Get<CameraBrain>(); }

void CameraBrainChanger::UpdateMe() {
  if (_isEnableTimeline) {
    if (!_isFinishedTimeline) return;
    _isEnableTimeline = _isFinishedTimeline = false;
    // The timer stands still during a cut-scene. If a request has time left, the brain stays on
    // and the branch below counts the rest.
    if (_time >= CHANGE_TIME) SwitchOff();
  } else if (_time < CHANGE_TIME && (_time += Time::Delta()) >= CHANGE_TIME) {
    // Reached once per request: at 2.99 a step of 0.02 gives 3.01, and from then on the timer is
    // not advanced.
    SwitchOff();
  }
}

void CameraBrainChanger::SwitchOff() {
  cameraBrain->SetEnabled(false);
  object.SetLocalRotation({});
  // The lens stays as the player's state has set it.
  if (const auto live = VirtualCamera::Live()) object.Get<Camera>()->fieldOfView = live->fieldOfView;
}

}  // namespace vandrel
