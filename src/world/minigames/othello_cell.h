#pragma once

#include "engine/core/component.h"
#include "world/minigames/stone.h"

namespace vandrel {

class Othello;

/// A square of the board. Its own renderer marks it as a move for Black, that of its first child as one for White.
class OthelloCell : public Component {
 public:
  Ref<Othello> othello;
  int x = 0;
  int y = 0;
  Stone stone = Stone::Empty;
  /// The cow that stands on it.
  Ref<Object> npc;

  /// Replaces the cow on it with one of the new colour, or none.
  void Set(Stone newStone);
  /// Shows or hides the two hint marks.
  void ShowHint(bool black, bool white);

 private:
  /// The pointer moves the cursor onto the square it is over, while it moves.
  void OnMouseOver() override;
};

}  // namespace vandrel
