/*
 * Shows a square's state as a standing cow and hint marks, and passes the pointer on to the
 * board's cursor, while the rules stay in `Othello`.
 */
#include "world/minigames/othello_cell.h"

#include "engine/render/renderer.h"
#include "framework/ui/controller/controller_manager.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_select.h"

namespace vandrel {

void OthelloCell::Set(Stone newStone) {
  // The old cow goes before the new one is made, so a turned stone does not leave two on the
  // square.
  if (stone != Stone::Empty && npc) npc->Destroy();
  stone = newStone;
  npc = nullptr;
  if (newStone == Stone::Empty) return;
  const Template& cow = newStone == Stone::Black ? othello->blackTemplate : othello->whiteTemplate;
  npc = cow.Instantiate({.position = object.Position(), .rotation = Quat(), .parent = othello->object});
}

void OthelloCell::ShowHint(bool black, bool white) {
  if (const auto mark = object.Get<Renderer>()) mark->SetEnabled(black);
  if (object.ChildCount() == 0) return;
  if (const auto mark = object.Child(0).Get<Renderer>()) mark->SetEnabled(white);
}

void OthelloCell::OnMouseOver() {
  // The template square stands on the board, owned by no one, until the game begins.
  const auto pointer = ControllerManager::Instance();
  if (!othello || !pointer || !pointer->IsMovedMouse() || !othello->OthelloSelectScript) return;
  // The row goes first here, unlike the board's own [x][y].
  othello->OthelloSelectScript->Move(y, x);
}

}  // namespace vandrel
