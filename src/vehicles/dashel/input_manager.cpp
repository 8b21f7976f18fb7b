/*
 * Makes the last InputManager to wake the shared instance, settles whether the device counts as
 * mobile, and passes one stick to the registered vehicles.
 */
#include "vehicles/dashel/input_manager.h"

#include "engine/core/process_state.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

struct LastWoken {
  Ref<InputManager> _instance;
};

}  // namespace

Ref<InputManager> InputManager::Instance() { return ProcessState<LastWoken>()._instance; }

void InputManager::OnWake() {
  ProcessState<LastWoken>()._instance = this;
  const auto _bkTouchControls = MobileTouchControls ? MobileTouchControls->Get<BKTouchControls>() : nullptr;
  // Without touch controls the device counts as mobile; only a BKTouchControls with IsMobile off
  // makes this false.
  MobileDevice = !_bkTouchControls || _bkTouchControls->IsMobile;
}

void InputManager::HandleKeyboard(Vec2 stick) {
  for (const auto& [id, actor] : _players) {
    if (actor) HandleKeyboardForPlayer(id + 1, *actor, stick);
  }
}

void InputManager::HandleKeyboardForPlayer(int, IActorInput& actor, Vec2 stick) {
  actor.HorizontalPosition(stick.x);
  actor.VerticalPosition(stick.y);
}

}  // namespace vandrel::inline Brinmark::Dashel
