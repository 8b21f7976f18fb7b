#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "world/minigames/stone.h"

namespace vandrel {

/// A Reversi position under the board's own rules (a move must turn a line of the other side's stones; a side with no
/// move passes; the game ends when neither can move), written apart from the game's, and searched for Black's best
/// move.
class ReversiSearch {
 public:
  /// `stones[x][y]`, Black to move.
  explicit ReversiSearch(const std::vector<std::vector<Stone>>& stones) : size_(static_cast<int>(stones.size())) {
    cells_.resize(size_ * size_);
    for (int x = 0; x < size_; ++x) {
      for (int y = 0; y < size_; ++y) cells_[x * size_ + y] = stones[x][y];
    }
  }

  struct Move {
    int x, y;
  };

  /// Where `side` may play.
  std::vector<Move> MovesFor(Stone side) const { return Moves(cells_, side); }
  /// How many of the other side's stones that move turns.
  int TurnedBy(Move move, Stone side) const {
    int turned = 0;
    for (const auto& [dx, dy] : kDirections) turned += Turned(cells_, move, side, dx, dy);
    return turned;
  }
  /// `stones[x][y]` once `side` has played there.
  std::vector<std::vector<Stone>> After(Move move, Stone side) const {
    std::vector<Stone> next = cells_;
    Play(next, move, side);
    std::vector<std::vector<Stone>> stones(size_);
    for (int x = 0; x < size_; ++x) stones[x].assign(next.begin() + x * size_, next.begin() + (x + 1) * size_);
    return stones;
  }

  /// The move that does best for Black against any reply: a few moves deep in the middle game, corners and
  /// mobility counting, and to the very end once few squares are left. Nothing when Black has no move.
  std::optional<Move> Best() {
    const std::vector<Move> moves = Moves(cells_, Stone::Black);
    if (moves.empty()) return std::nullopt;
    const int empty = static_cast<int>(std::ranges::count(cells_, Stone::Empty));
    const bool toTheEnd = empty <= kSolveFrom;
    const int depth = toTheEnd ? empty + 2 : kDepth;  // Room for passes.
    int best = -2 * kWin;
    Move chosen = moves.front();
    for (const Move& move : moves) {
      std::vector<Stone> next = cells_;
      Play(next, move, Stone::Black);
      const int value = -Search(next, Stone::White, depth - 1, -2 * kWin, -best, toTheEnd, false);
      if (value > best) best = value, chosen = move;
    }
    return chosen;
  }

 private:
  static constexpr int kDepth = 4, kSolveFrom = 11, kWin = 1 << 20;
  static constexpr std::array<std::array<int, 2>, 8> kDirections{
      {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

  int size_;
  std::vector<Stone> cells_;

  static Stone Other(Stone side) { return side == Stone::Black ? Stone::White : Stone::Black; }
  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }

  int Turned(const std::vector<Stone>& cells, Move move, Stone side, int dx, int dy) const {
    int count = 0;
    for (int x = move.x + dx, y = move.y + dy; OnBoard(x, y); x += dx, y += dy, ++count) {
      const Stone stone = cells[x * size_ + y];
      if (stone != Other(side)) return stone == side ? count : 0;
    }
    return 0;
  }

  bool Legal(const std::vector<Stone>& cells, Move move, Stone side) const {
    if (cells[move.x * size_ + move.y] != Stone::Empty) return false;
    return std::ranges::any_of(kDirections, [&](const auto& d) { return Turned(cells, move, side, d[0], d[1]) > 0; });
  }

  std::vector<Move> Moves(const std::vector<Stone>& cells, Stone side) const {
    std::vector<Move> moves;
    for (int x = 0; x < size_; ++x) {
      for (int y = 0; y < size_; ++y) {
        if (Legal(cells, {x, y}, side)) moves.push_back({x, y});
      }
    }
    return moves;
  }

  void Play(std::vector<Stone>& cells, Move move, Stone side) const {
    for (const auto& [dx, dy] : kDirections) {
      const int count = Turned(cells, move, side, dx, dy);
      for (int i = 1; i <= count; ++i) cells[(move.x + i * dx) * size_ + move.y + i * dy] = side;
    }
    cells[move.x * size_ + move.y] = side;
  }

  int Difference(const std::vector<Stone>& cells, Stone side) const {
    return static_cast<int>(std::ranges::count(cells, side) - std::ranges::count(cells, Other(side)));
  }

  /// Corners are worth much, the squares beside them cost, edges are worth a little, and so is having moves.
  int Estimate(const std::vector<Stone>& cells, Stone side) const {
    const auto edge = [&](int i) { return i == 0 || i == size_ - 1; };
    const auto nearEdge = [&](int i) { return i == 1 || i == size_ - 2; };
    int value = 0;
    for (int x = 0; x < size_; ++x) {
      for (int y = 0; y < size_; ++y) {
        const Stone stone = cells[x * size_ + y];
        if (stone == Stone::Empty) continue;
        int worth = 1;
        if (edge(x) && edge(y)) {
          worth = 30;
        } else if ((edge(x) || nearEdge(x)) && (edge(y) || nearEdge(y))) {
          // Beside a corner: only a risk while that corner is empty.
          const int cx = x < size_ / 2 ? 0 : size_ - 1, cy = y < size_ / 2 ? 0 : size_ - 1;
          worth = cells[cx * size_ + cy] == Stone::Empty ? -8 : 2;
        } else if (edge(x) || edge(y)) {
          worth = 4;
        }
        value += stone == side ? worth : -worth;
      }
    }
    const int mobility =
        static_cast<int>(Moves(cells, side).size()) - static_cast<int>(Moves(cells, Other(side)).size());
    return value + 3 * mobility;
  }

  /// Negamax with alpha-beta pruning; `passed` when the other side has just passed.
  int Search(const std::vector<Stone>& cells, Stone side, int depth, int alpha, int beta, bool toTheEnd,
             bool passed) const {
    const std::vector<Move> moves = Moves(cells, side);
    if (moves.empty()) {
      if (passed) {
        const int difference = Difference(cells, side);
        return difference > 0 ? kWin + difference : difference < 0 ? -kWin + difference : 0;
      }
      return -Search(cells, Other(side), depth, -beta, -alpha, toTheEnd, true);
    }
    if (depth <= 0 && !toTheEnd) return Estimate(cells, side);
    for (const Move& move : moves) {
      std::vector<Stone> next = cells;
      Play(next, move, side);
      alpha = std::max(alpha, -Search(next, Other(side), depth - 1, -beta, -alpha, toTheEnd, false));
      if (alpha >= beta) break;
    }
    return alpha;
  }
};

}  // namespace vandrel
