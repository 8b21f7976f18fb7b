#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "world/minigames/stone.h"

namespace vandrel {

class OthelloCell;
class OthelloSelect;

/// The rules of Reversi on a square board whose stones are cows. Black moves first; in `Cow` mode the cow plays White
/// at random among its legal moves.
class Othello : public Component {
 public:
  Ref<OthelloSelect> OthelloSelectScript;
  OthelloMode othelloMode = OthelloMode::Cow;
  Ref<Object> CellFolder;
  /// Stands on the first square; copied onto every square and then destroyed.
  Ref<Object> cellTemplate;
  Template blackTemplate;
  Template whiteTemplate;
  /// [x][y].
  std::vector<std::vector<Ref<OthelloCell>>> board;
  int MATRIX_NUM = 6;
  Stone player = Stone::Black;
  Stone rival = Stone::White;
  int white_count = 0;
  int black_count = 0;
  RandomSource rnd{static_cast<uint64_t>(Random().Bits())};
  Event<> OnPutCow_Black;
  Event<> OnPutCow_White;

  void Init(bool isCow);
  /// Builds the board and starts a game.
  void Init();
  /// A person's move at column `x`, row `y`.
  void ClickCell(int x, int y);

  /// How many stones a move there would turn; 0 for an occupied square or one off the board.
  int CountStone(int x, int y) const;
  int CountStone(int x, int y, int dx, int dy) const;
  /// Answers the stones turned plus the one put, or 0 when the move is not legal and nothing changed.
  int PutStone(int x, int y);
  void PutStone(int x, int y, int dx, int dy);
  /// Passes the turn: 1 when the other side moves, 2 when it must pass and the mover goes again, 3 at the end.
  int Change();
  void CountStones();
  void FlashCellsCanPut();
  void ClearFlash();
  void TurnTextUpdate();
  void CantPutTextShow();
  void effect_put(int x, int y);

  /// Starts the cow's move in `Cow` mode.
  void NextTurn();
  /// Whether the side to move has a legal square.
  bool CanPut() const;
  bool Check(int x, int y, Stone _player) const;
  bool IsOnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < MATRIX_NUM && y < MATRIX_NUM; }
  /// Whether the cow is thinking or about to.
  bool IsCowTurn() const { return othelloMode == OthelloMode::Cow && player == Stone::White; }

 private:
  void OnWake() override { Allocate(); }
  void Allocate();
  Routine CowMove();
  void ShowResult();
};

}  // namespace vandrel
