/*
 * Plays the game on `board`, with `player` the side to move and `rival` the other; counting,
 * turning, effects and texts read these two, so their order against the swap in `Change` matters.
 * A click runs `PutStone`, then `Change`, and in `Cow` mode `NextTurn` starts a coroutine that
 * makes the cow's moves by the same two calls. `Change` also refreshes the hints and texts, or
 * ends the game through the manager.
 */
#include "world/minigames/othello.h"

#include "combat/effects/effect_manager.h"
#include "world/minigames/othello_cell.h"
#include "world/minigames/othello_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr int kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr float kCellSpacing = 3;

}  // namespace

void Othello::Allocate() { board.assign(MATRIX_NUM, std::vector<Ref<OthelloCell>>(MATRIX_NUM)); }

void Othello::Init(bool isCow) {
  othelloMode = isCow ? OthelloMode::Cow : OthelloMode::Player;
  Init();
}

void Othello::Init() {
  Allocate();
  const Vec3 origin = cellTemplate->Position();
  const Quat turn = cellTemplate->Rotation();
  const Vec3 scale = object.LocalScale();
  for (int y = 0; y < MATRIX_NUM; ++y) {
    for (int x = 0; x < MATRIX_NUM; ++x) {
      Object& square = Copy(*cellTemplate, [&](Object& copy) {
        copy.SetName(fmt::format("Cell {} {}", x, y));
        copy.SetParent(CellFolder);
        copy.SetPositionAndRotation(origin + Vec3(-kCellSpacing * x * scale.x, 0, -kCellSpacing * y * scale.y), turn);
        OthelloCell& cell = copy.GetOrAdd<OthelloCell>();
        cell.x = x;
        cell.y = y;
        cell.othello = *this;
      });
      board[x][y] = square.Get<OthelloCell>();
    }
  }
  cellTemplate->Destroy();
  // For 6 squares a side h is 3: White starts on (2,2) and (3,3), Black on (2,3) and (3,2).
  const int h = MATRIX_NUM / 2;
  board[h - 1][h - 1]->Set(Stone::White);
  board[h - 1][h]->Set(Stone::Black);
  board[h][h - 1]->Set(Stone::Black);
  board[h][h]->Set(Stone::White);
  player = Stone::Black;
  rival = Stone::White;
  CountStones();
  FlashCellsCanPut();
}

bool Othello::Check(int x, int y, Stone _player) const { return IsOnBoard(x, y) && board[x][y]->stone == _player; }

// Counts the rival's stones in a row from the neighbouring square on. The row counts only if the
// mover's own stone closes it: for Black, white, white, black gives 2, while white, white and then
// an empty square or the board's edge gives 0.
int Othello::CountStone(int x, int y, int dx, int dy) const {
  int count = 0;
  for (x += dx, y += dy; IsOnBoard(x, y); x += dx, y += dy) {
    const Stone stone = board[x][y]->stone;
    if (stone != rival) return stone == player ? count : 0;
    ++count;
  }
  return 0;
}

int Othello::CountStone(int x, int y) const {
  if (!Check(x, y, Stone::Empty)) return 0;
  int total = 0;
  for (const auto& [dx, dy] : kDirections) total += CountStone(x, y, dx, dy);
  return total;
}

void Othello::PutStone(int x, int y, int dx, int dy) {
  const int count = CountStone(x, y, dx, dy);
  for (int i = 1; i <= count; ++i) {
    board[x + i * dx][y + i * dy]->Set(player);
    effect_put(x + i * dx, y + i * dy);
  }
}

int Othello::PutStone(int x, int y) {
  if (!Check(x, y, Stone::Empty)) return 0;
  int total = 0;
  for (const auto& [dx, dy] : kDirections) {
    // Counted before turning, because afterwards the row holds the mover's own stones and would
    // count 0.
    total += CountStone(x, y, dx, dy);
    PutStone(x, y, dx, dy);
  }
  if (total == 0) return 0;
  board[x][y]->Set(player);
  CountStones();
  effect_put(x, y);
  return total + 1;
}

// Picks the event and the effect by `player`, so it must run before `Change` passes the turn.
void Othello::effect_put(int x, int y) {
  const bool white = player == Stone::White;
  (white ? OnPutCow_White : OnPutCow_Black)();
  EffectManager::EffectPlay(white ? EffectType::CowSummon_Red : EffectType::CowSummon_Blue,
                            board[x][y]->object.Position(), true);
}

bool Othello::CanPut() const {
  for (int y = 0; y < MATRIX_NUM; ++y) {
    for (int x = 0; x < MATRIX_NUM; ++x) {
      if (CountStone(x, y) > 0) return true;
    }
  }
  return false;
}

int Othello::Change() {
  OthelloManager::CantPutTextClear();
  std::swap(player, rival);
  if (CanPut()) {
    FlashCellsCanPut();
    Log("Change 1");
    return 1;
  }
  // The notice names `player`, the side that cannot move, so it comes before the swap back.
  // Updating the turn text does not hide it; it stays until the next `Change` or the result.
  CantPutTextShow();
  std::swap(player, rival);
  if (CanPut()) {
    FlashCellsCanPut();
    Log("Change 2");
    return 2;
  }
  CantPutTextShow();
  Log("Change 3");
  ShowResult();
  return 3;
}

void Othello::ShowResult() {
  const Ref<OthelloManager> front = OthelloManager::Instance();
  if (!front) return;
  const bool cow = othelloMode == OthelloMode::Cow;
  Ref<Object> result = front->TextObj_Draw;
  // In `Cow` mode Black is the person, so 20 black to 16 white is a win and earns the achievement;
  // equal counts keep the draw set above.
  if (black_count > white_count) {
    result = cow ? front->TextObj_YouWin : front->TextObj_Player1Win;
    if (cow) SteamAchievements::Unlock(ACHVType::The_Divine_Move);
  } else if (white_count > black_count) {
    result = cow ? front->TextObj_CowWin : front->TextObj_Player2Win;
  }
  front->GoResult(result);
}

void Othello::ClickCell(int x, int y) {
  if (IsCowTurn()) return;
  if (PutStone(x, y) <= 0) return;
  // On 2 the same person moves again and on 3 the game is over, so only 1 lets the cow start.
  if (Change() != 1) return;
  NextTurn();
}

void Othello::NextTurn() {
  if (othelloMode == OthelloMode::Cow) Run(CowMove());
}

// Starts only after `Change` has found a legal move for White, so the search for a square can end.
// While it waits, `player` stays White, which makes `ClickCell` refuse clicks. When the person
// must pass, `Change` gives 2 and the cow goes round again.
Routine Othello::CowMove() {
  while (true) {
    co_await Seconds(rnd.Range(1, 3));
    // A column and then a row, until the square is legal: every legal square is as likely.
    for (bool put = false; !put;) {
      const int x = rnd.Int(0, MATRIX_NUM);
      const int y = rnd.Int(0, MATRIX_NUM);
      put = PutStone(x, y) > 0;
    }
    if (Change() != 2) break;
  }
}

void Othello::FlashCellsCanPut() {
  TurnTextUpdate();
  ClearFlash();
  if (IsCowTurn()) return;
  for (int y = 0; y < MATRIX_NUM; ++y) {
    for (int x = 0; x < MATRIX_NUM; ++x) {
      if (CountStone(x, y) > 0) board[x][y]->ShowHint(player == Stone::Black, player == Stone::White);
    }
  }
}

void Othello::ClearFlash() {
  for (const auto& column : board) {
    for (const Ref<OthelloCell>& cell : column) {
      // Squares are null from `Allocate` until `Init` has filled them.
      if (cell) cell->ShowHint(false, false);
    }
  }
}

void Othello::TurnTextUpdate() {
  const Ref<OthelloManager> front = OthelloManager::Instance();
  if (!front) return;
  const bool cow = othelloMode == OthelloMode::Cow;
  if (player == Stone::Black) {
    front->TurnTextUpdate(cow ? front->TextObj_YouTurn : front->TextObj_Player1Turn);
  } else {
    front->TurnTextUpdate(cow ? front->TextObj_CowTurn : front->TextObj_Player2Turn);
  }
}

void Othello::CantPutTextShow() {
  const Ref<OthelloManager> front = OthelloManager::Instance();
  if (!front) return;
  front->TurnTextUpdate(player == Stone::White ? front->TextObj_CantPutWhite : front->TextObj_CantPutBlack);
}

void Othello::CountStones() {
  black_count = white_count = 0;
  for (const auto& column : board) {
    for (const Ref<OthelloCell>& cell : column) {
      if (!cell) continue;
      black_count += cell->stone == Stone::Black;
      white_count += cell->stone == Stone::White;
    }
  }
  OthelloManager::CountStonesTextUpdate(black_count, white_count);
}

}  // namespace vandrel
