#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class Othello;

/// The cursor that walks the board. Position (a, b) is the square at column b and row a. The front end steps it.
class OthelloSelect : public UpdateFromEx {
 public:
  Ref<Othello> othello;
  /// The next push of the stick may move it.
  bool canInput = true;
  glm::ivec2 currentPosition{0, 0};
  /// The board's size.
  int maxCell = 6;
  Vec3 startPos;

  /// Plays the square under the cursor.
  void Click();
  void MoveFromCurrentPosition(int x, int y) { Move(currentPosition.x + x, currentPosition.y + y); }
  /// Wraps round each edge to the opposite one.
  void Move(int x, int y);
  /// One frame of the cursor: OK plays, and a push of the stick, an arrow key or the D-pad moves one square.
  void Update_Select();

 private:
  void OnStart() override;
  /// A tap on a square moves the cursor there and plays it.
  bool TapOnCell();
};

}  // namespace vandrel
