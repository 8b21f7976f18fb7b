#pragma once

#include "framework/singleton_behaviour.h"
#include "world/achv_type.h"

namespace vandrel {

/// The local achievements and their panel.
class SteamAchievements : public SingletonBehaviour<SteamAchievements> {
 public:
  // TODO: count, and unlock at each one's threshold.
  static void CountSheep() {}
  static void CountBeef() {}
  static void CountDeerfy() {}
  static void CountGun() {}  // TODO: count the items put on.

  static void Unlock(ACHVType type) {}    // TODO: record it and show its popup.
  static bool IsOpen() { return false; }  // TODO: whether the panel is open.
  static void DeleteData() {}             // TODO: clear the counters and flags in memory.
  void DoAchievements(bool open) {}       // TODO: open or close the panel.
};

}  // namespace vandrel
