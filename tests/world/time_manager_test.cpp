/*
 * Drives a clock that runs through game days and calls scheduled entries on their minute. The
 * clock counts in seconds of game time; the tests either let it run or jump it with the static
 * calls, and collect the names of entries that fired in a shared list.
 */
#include "world/time_manager.h"

#include "engine/ui/text.h"
#include "framework/update_manager.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class TimeManagerTest : public EngineTest {
 protected:
  TimeManager& MakeClock(std::initializer_list<std::pair<int, int>> times = {}) {
    Ref<TimeManager> clock;
    // The entries are added before the clock wakes, so it sees its full schedule from the start.
    WakeTogether([&] {
      clock = Make<TimeManager>();
      for (auto [hour, minute] : times) {
        const std::string name = fmt::format("{}.{}", hour, minute);
        clock->scheduler.emplace_back(name, hour, minute).callMethod.Add([this, name] { fired.push_back(name); });
      }
    });
    return *clock;
  }

  UpdateManager& updates = Make<UpdateManager>();
  std::vector<std::string> fired;
};

TEST_F(TimeManagerTest, EntriesFireOnceOnTheirMinuteOfTheFirstDayAndJumpsSkipThem) {
  MakeClock({{8, 0}, {8, 2}, {9, 0}, {14, 0}, {0, 1}});
  RunSeconds(3);
  TimeManager::ChangeTime(14, 0);
  // Each jump needs a frame before the next one, or the minute jumped to would never be seen.
  RunFrames();
  TimeManager::ChangeTime(8, 2);
  RunFrames();
  TimeManager::ChangeTime(23, 59);
  // This runs past midnight, yet the 0:01 entry stays silent because the first day is over. The
  // jump from 8:02 to 14:00 skipped 9:00, and going back let 8:02 fire again.
  RunSeconds(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"8.0", "8.2", "14.0", "8.2"}));
  EXPECT_EQ(log.Count("スケジュール：14.0"), 1);
}

TEST_F(TimeManagerTest, ItShowsTheTimeOfDayButCountsTheDaysUntilSet) {
  TimeManager& clock = MakeClock();
  clock.timeDisplay = Make<Text>();
  clock.counter = 25 * 3600 + 2 * 60 + 30;
  RunFrames(2);
  EXPECT_EQ(clock.timeDisplay->text, "1:2");
  // 25 h 2 min 30 s is 90,150 s, and 90,150 / 86,400 is 104.34 %: progress is not wrapped at a
  // day.
  EXPECT_NEAR(TimeManager::DayProgress(), 104.34f, 0.01f);
  TimeManager::SetHour(23);
  // Setting the hour keeps the 2 minutes but drops the extra day and the 30 seconds.
  EXPECT_EQ(clock.counter, 23 * 3600 + 2 * 60);
}

TEST_F(TimeManagerTest, ASecondClockGoesAndASharedMinuteIsAFault) {
  // There is no clock yet, and the call has to cope with that.
  TimeManager::ChangeTime(1, 0);
  TimeManager& first = MakeClock({{9, 0}, {9, 0}});
  expectedFaults = 1;
  EXPECT_TRUE(MakeClock().IsDestroyed());
  EXPECT_EQ(TimeManager::Instance().Get(), &first);
}

}  // namespace
}  // namespace vandrel
