/*
 * Turns taps, clicks, a button and the stick into steps of a board cursor and into stones.
 * Update_Select first plays, through Click and Othello::ClickCell, and then steps the cursor.
 * Every change of square goes through Move, which wraps the position, places the marker and locks
 * the stick until it has come back to rest.
 */
#include "world/minigames/othello_select.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/stick_input_manager.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_cell.h"

namespace vandrel {
namespace {

constexpr float kCellSpacing = 3;
constexpr float kStickRest = 0.3f;

/// The square under a point of the screen, unless a widget is in the way.
Ref<OthelloCell> CellAt(Vec2 point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || Pointer::IsOverWidget(point)) return nullptr;
  const Ray ray = camera->ScreenPointToRay(point);
  // The ray reaches as far as the camera draws. Null comes back when it meets nothing, or
  // something that is no cell.
  const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClip);
  return hit ? hit->collider->object.Get<OthelloCell>() : nullptr;
}

}  // namespace

void OthelloSelect::OnStart() {
  // Move places the marker relative to this, so it is taken first. From (0, 0) the cursor starts
  // at (4, 2), which is a local offset of (-6, 0, -12).
  startPos = object.LocalPosition();
  Move(currentPosition.x + 4, currentPosition.y + 2);
}

void OthelloSelect::Move(int x, int y) {
  canInput = false;
  // Meant for single steps: with maxCell 6, -1 becomes 5 and 6 becomes 0, but 7 also becomes 0.
  const auto wrap = [this](int value) { return value <= -1 ? maxCell - 1 : value >= maxCell ? 0 : value; };
  currentPosition = {wrap(x), wrap(y)};
  object.SetLocalPosition(startPos + Vec3(-kCellSpacing * currentPosition.y, 0, -kCellSpacing * currentPosition.x));
}

void OthelloSelect::Click() { othello->ClickCell(currentPosition.y, currentPosition.x); }

bool OthelloSelect::TapOnCell() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    if (const Ref<OthelloCell> cell = CellAt(touch.position)) {
      Move(cell->y, cell->x);
      return true;
    }
  }
  return false;
}

void OthelloSelect::Update_Select() {
  // A click counts where the pointer is over the board, so that one on a button plays no stone.
  const bool clicked = Input::Mouse(MouseButton::Left).WasPressed() && CellAt(Input::MousePosition());
  // The tap comes first because it moves the cursor to the square that Click then plays. However
  // many of the three hold, one stone is tried a frame.
  if (TapOnCell() || InputUtility::GetButtonDown("Jump") || clicked) Click();
  const Vec2 stick = InputUtility::ActiveDevice().LeftStick();
  // The lock is tested once for all four directions, so a diagonal push can step both ways in one
  // frame.
  if (canInput) {
    if (StickInputManager::IsPressed_LeftStick_Right()) Move(currentPosition.x + 1, currentPosition.y);
    if (StickInputManager::IsPressed_LeftStick_Left()) Move(currentPosition.x - 1, currentPosition.y);
    if (StickInputManager::IsPressed_LeftStick_Down()) Move(currentPosition.x, currentPosition.y + 1);
    if (StickInputManager::IsPressed_LeftStick_Up()) Move(currentPosition.x, currentPosition.y - 1);
  } else if (std::abs(stick.x) < kStickRest && std::abs(stick.y) < kStickRest) {
    canInput = true;
  }
}

}  // namespace vandrel
