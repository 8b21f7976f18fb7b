#pragma once

#include <array>

#include "engine/core/enum.h"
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

  static void Unlock(ACHVType type) {}    // TODO: record it and show its popup.
  static bool IsOpen() { return false; }  // TODO: whether the panel is open.
  static void DeleteData() {}             // TODO: clear the counters and flags in memory.
  void DoAchievements(bool open) {}       // TODO: open or close the panel.

  /// By `ACHVType`; `Other` is never set.
  std::array<bool, 18> AchievementFlag{};
  /// False in a scene without a manager.
  static bool IsUnlocked(ACHVType type) { return Instance() && Instance()->AchievementFlag.at(ToInt(type)); }
};

}  // namespace vandrel
