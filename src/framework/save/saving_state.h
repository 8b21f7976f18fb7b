#pragma once

namespace vandrel {

/// Whether what the player does is being kept, and if not, why.
enum class SavingState {
  /// Every save reaches the disk.
  On = 0,
  /// The last save did not reach the disk; each save tries again.
  Failed = 1,
  /// A saved file could not be read, so nothing is written to it until the game starts again.
  Off = 2,
  /// Another copy of the game holds the data folder, so this one saves nothing until it starts again.
  InUse = 3,
};

}  // namespace vandrel
