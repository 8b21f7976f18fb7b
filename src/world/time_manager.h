#pragma once

#include <map>

#include "framework/update_from_ex.h"

namespace vandrel {

class Text;

/// Something that happens when the clock reaches a minute of the first day.
struct Schedule {
  std::string name;
  int hour = 0;
  int minute = 0;
  Event<> callMethod;
};

/// The scene's clock. All but `Instance` and `ChangeTime` need the scene to have one.
class TimeManager : public UpdateFromEx {
 public:
  static Ref<TimeManager> Instance();

  static int Hour();
  static int Minute();
  /// Each keeps the other, and drops the seconds and the days.
  static void SetHour(int hour) { Instance()->Set(hour, Minute()); }
  static void SetMinute(int minute) { Instance()->Set(Hour(), minute); }
  /// Percent of a day since midnight of the first; it goes on past 100.
  static float DayProgress();
  /// The minutes jumped over fire nothing.
  static void ChangeTime(int hour, int minute);

  std::string currentTimeText;
  /// Clock seconds since midnight of the first day.
  float counter = 0;
  int initialHour = 8;
  /// Clock seconds for each second of game time.
  float timeScale = 60;
  Ref<Text> timeDisplay;
  /// Read once, when it wakes. No two entries may share a minute.
  std::vector<Schedule> scheduler;

  void OnWake() override;
  void UpdateMe() override;

 private:
  void Set(int hour, int minute);
  int WholeMinutes() const;

  int scheduleCounter = 0;
  std::map<int, Schedule> scheduleDict;
};

}  // namespace vandrel
