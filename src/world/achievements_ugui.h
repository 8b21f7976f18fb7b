#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

class Image;
class Text;

/// One row of the achievements panel, which also writes its achievement's line to the log file.
class AchievementsUGUI : public Component {
 public:
  /// The file that each unlock appends a line to, in the player's data folder. The game never reads it.
  static constexpr char kLogFile[] = "/achievement.txt";

  Ref<Image> title;
  Ref<Text> AchievementName;
  /// The check mark.
  Ref<Object> toggle;
  /// Covers a hidden achievement until it is unlocked.
  Ref<Object> secret;
  Color colorOn, colorOff;

  void Activate(bool active, bool isSecret);
  /// Appends "id,name,True,date time". A file that cannot be written is logged, and the unlock goes on.
  void Save2csv(const std::string& achievementId);
};

}  // namespace vandrel
