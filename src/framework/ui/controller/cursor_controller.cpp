/*
 * Moves an on-screen cursor and turns it into pointer events. Each update settles the position
 * first, from stick or mouse, and then raycasts there, so events carry the current place. `ev`
 * carries the position over to the next update, and `lastEvObj` the object that is due an exit
 * event.
 */
#include "framework/ui/controller/cursor_controller.h"

#include "engine/host/screen.h"
#include "engine/ui/widget_tree.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"

namespace vandrel {

void CursorController::OnWake() {
  image = object.Get<Image>();
  cursor = object.Get<UiRect>();
  Screen::SetCursorLocked(false);
  cursor->SetPosition({});
  lastMousePosition = Input::MousePosition();
  ev.position = cursor->ScreenPosition();
}

void CursorController::UpdateMe() {
  if (IsEnable) UpdateCursor();
}

void CursorController::UpdateCursor() {
  // Stopped game time freezes clicks as well as movement.
  if (Time::Scale() == 0) return;
  UpdatePosition();
  CheckUI();
}

void CursorController::UpdatePosition() {
  moveDelta = InputUtility::ActiveDevice().LeftStick() * speed * Time::Delta();
  const Vec2 mouse = Input::MousePosition();
  // The stick counts only while the mouse rests. The position is measured from the canvas's
  // middle, so a width of 1920 allows x from -960 to 960.
  if (Approximately(mouse.x, lastMousePosition.x) && Approximately(mouse.y, lastMousePosition.y)) {
    const Vec2 half = BoxOf(*canvas).rect.Size() / 2;
    cursor->SetPosition(glm::clamp(cursor->Position() + moveDelta, -half, half));
  } else {
    lastMousePosition = mouse;
    cursor->SetScreenPosition(mouse);
  }
}

void CursorController::CheckUI() {
  const Vec2 position = cursor->ScreenPosition();
  // The old position is read before `ev` is replaced: from (100, 50) to (110, 50) gives a movement
  // of (10, 0).
  ev = {position, position - ev.position};
  results = Pointer::Raycast(position);
  if (!results.empty() && Input::Mouse(MouseButton::Left).WasPressed()) SoundManager::PlaySound(SoundNumber::Click);

  // Only the topmost object is asked: it hands each event up to its parents, and shields whatever lies behind it.
  const Ref<Object> under = results.empty() ? nullptr : results.front();
  if (!under) return;
  if (InputUtility::GetButtonDown("Jump") && Pointer::SendClick(*under, ev))
    return SoundManager::PlaySound(SoundNumber::Click);
  // Reached on the first press only if nothing took the click.
  if (InputUtility::GetButton("Jump") && Pointer::SendDrag(*under, ev)) return;
  if (under == lastEvObj || !Pointer::SendEnter(*under, ev)) return;
  if (lastEvObj) Pointer::SendExit(*lastEvObj, lastEv);
  lastEvObj = under;
  lastEv = ev;
}

}  // namespace vandrel
