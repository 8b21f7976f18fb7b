#pragma once

namespace vandrel {

/// The start of the publisher's services, and the pause that lasts while a full-screen ad covers the game.
class LumorasSystem {
 public:
  static void InitAllSystem();

  /// Stops time and the listed sounds, or puts them back. It is independent of the game's own pause.
  static void SetGamePauseActive(bool pause);
  static bool IsGamePause();
};

}  // namespace vandrel
