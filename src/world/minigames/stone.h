#pragma once

namespace vandrel {

/// What stands on a square of the Reversi board.
enum class Stone {
  Black = 0,
  White = 1,
  Empty = 2,
};

/// Who plays White: the cow, or a second person on the same device.
enum class OthelloMode {
  Cow = 0,
  Player = 1,
};

}  // namespace vandrel
