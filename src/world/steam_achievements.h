#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The local achievements and their panel.
class SteamAchievements : public SingletonBehaviour<SteamAchievements> {
 public:
  static bool IsOpen() { return false; }  // TODO: whether the panel is open.
  static void DeleteData() {}             // TODO: clear the counters and flags in memory.
  void DoAchievements(bool open) {}       // TODO: open or close the panel.
};

}  // namespace vandrel
