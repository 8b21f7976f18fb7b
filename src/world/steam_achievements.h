#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "framework/singleton_behaviour.h"
#include "world/achv_type.h"

namespace vandrel {

class AchievementsUGUI;
class Image;
class SelectableButtonParent;
class UIAnimationPopup;

/// The game's own achievements: their flags and counters in the save, the panel that lists them, a popup for each
/// unlock and a log file with a line for each. It calls no platform service. Anything unlocks through the statics,
/// which do nothing in a scene without the manager.
class SteamAchievements : public SingletonBehaviour<SteamAchievements> {
 public:
  static constexpr int AchievementMaxNum = 18;

  SteamAchievements();

  /// Which achievements stay covered until they are unlocked.
  std::vector<bool> Secrets;
  /// Indexed by `ACHVType`; `Other` is never set.
  std::vector<bool> AchievementFlag = std::vector<bool>(AchievementMaxNum, false);
  int countSheep = 0, countBeef = 0, countDeerfy = 0, countGun = 0;

  Ref<SelectableButtonParent> AchievementsParent;
  /// The panel's rows, indexed by `ACHVType`; the first is unused.
  Refs<AchievementsUGUI> AchievementsUGUIs;
  Ref<UIAnimationPopup> popup, popupAll;
  /// Shows the icon of the one just unlocked.
  Ref<Image> popupImage;
  /// One icon for each `ACHVType`.
  std::vector<SpritePtr> Sprites;
  /// Seconds, in real time, that a popup stays.
  float popWaitTime = 4;
  float popCurrentTime = 0;

  /// Once only: a log line, the flag saved, and the popup.
  static void Unlock(ACHVType type);
  // Each adds one and unlocks at its threshold.
  static void CountSheep();
  static void CountBeef();
  static void CountDeerfy();
  static void CountGun();
  static bool IsOpen();
  /// Forgets the counters and flags in memory; the erase of all data removes the save itself.
  static void DeleteData();

  void _Unlock(ACHVType type);
  void _DeleteData();
  /// Reads the flags and counters back from the save.
  void ReloadData();
  /// Opens or closes the panel, which pauses the game while it is open.
  void DoAchievements(bool open);
  void SetupAchievements();
  void AllAchievementFinishedCheck();
  bool IsPopupEnabled(int index) const { return true; }
  /// False in a scene without the manager.
  static bool IsUnlocked(ACHVType type) {
    return Instance() && Instance()->AchievementFlag.at(static_cast<int>(type));
  }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void SaveAll() const;
  void ShowPopup(UIAnimationPopup& shown);
};

/// A button's hook: opens or closes the panel a frame later, so that the press does not reach the panel too.
class AchievementsCall : public Component {
 public:
  void DoAchievements(bool open);

 private:
  Routine DoAchievementsNextFrame(bool open);
};

/// The end of the story has no achievements of its own.
class CreditsAchievements : public Component {
 public:
  void UnlockAchievements() {}
};

class TrophyPS4 {};

}  // namespace vandrel
