/*
 * Reads a cube puzzle into whole-number places and rotations, then searches breadth first for the
 * shortest list of axis presses that leaves each cell unrotated. The three moves are worked out
 * once from the rotators, and the search then runs on plain values without touching the scene.
 */
#pragma once

#include <deque>
#include <unordered_map>

#include "play/play_through.h"
#include "world/minigames/cube_cell.h"
#include "world/minigames/cube_manager.h"

namespace vandrel {

/// Where each cell is and how it is turned, in whole units of the cube's frame, as the real cube would be after turns.
struct CubeState {
  std::array<glm::ivec3, 8> places;
  std::array<glm::imat3x3, 8> turns;

  /// Every number is -1, 0 or 1.
  std::string Key() const {
    // Each cell adds 3 + 9 characters, 96 in all, with -1, 0 and 1 written as '0', '1' and '2'.
    std::string key;
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 3; ++j) key += static_cast<char>('1' + places[i][j]);
      for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) key += static_cast<char>('1' + turns[i][c][r]);
      }
    }
    return key;
  }
};

// Rounds away float error, so 0.9999 becomes 1 where a plain cast would give 0.
inline glm::imat3x3 Whole(const glm::mat3& m) {
  glm::imat3x3 whole;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) whole[c][r] = static_cast<int>(std::lround(m[c][r]));
  }
  return whole;
}

/// Finds the fewest presses that solve the cube, turning by `degrees` about the real rotators' axes.
class Solver {
 public:
  Solver(const CubeManager& cube, float degrees) {
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 pivot = cube.Rotators[axis]->LocalRotation() * kForward;
      moves[axis] = Whole(glm::mat3_cast(AngleAxis(degrees, pivot)));
    }
  }

  static CubeState Read(const CubeManager& cube) {
    CubeState state;
    for (int i = 0; i < 8; ++i) {
      const Object& cell = cube.Cells[i]->object;
      // Only the side of the centre matters: (0.5, -0.5, 0.5) becomes (1, -1, 1).
      state.places[i] = glm::ivec3(glm::sign(cell.LocalPosition()));
      state.turns[i] = Whole(glm::mat3_cast(cell.LocalRotation()));
    }
    return state;
  }

  std::vector<int> Solve(const CubeState& start) const {
    // Maps a state to the one before it and the axis pressed between them. The start's -1 is never
    // read, because the walk back stops there.
    std::unordered_map<std::string, std::pair<std::string, int>> cameFrom{{start.Key(), {"", -1}}};
    std::deque<CubeState> queue{start};
    while (!queue.empty()) {
      const CubeState state = queue.front();
      queue.pop_front();
      if (IsSolved(state)) {
        std::vector<int> path;
        for (std::string at = state.Key(); at != start.Key(); at = cameFrom.at(at).first) {
          path.insert(path.begin(), cameFrom.at(at).second);
        }
        return path;
      }
      for (int axis = 0; axis < 3; ++axis) {
        const CubeState next = Turn(state, axis);
        // A state seen before is not queued again, which keeps its shortest route and lets the
        // search end.
        if (cameFrom.try_emplace(next.Key(), state.Key(), axis).second) queue.push_back(next);
      }
    }
    ADD_FAILURE() << "no solution";
    return {};
  }

 private:
  static bool IsSolved(const CubeState& state) {
    return std::ranges::all_of(state.turns, [](const glm::imat3x3& m) { return m == glm::imat3x3(1); });
  }

  CubeState Turn(CubeState state, int axis) const {
    for (int i = 0; i < 8; ++i) {
      // Only the layer on the positive side turns: a cell at (1, -1, 1) moves for axes 0 and 2,
      // not for 1.
      if (state.places[i][axis] <= 0) continue;
      state.places[i] = moves[axis] * state.places[i];
      state.turns[i] = moves[axis] * state.turns[i];
    }
    return state;
  }

  std::array<glm::imat3x3, 3> moves;
};

}  // namespace vandrel
