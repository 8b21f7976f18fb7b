/*
 * Keeps the scene's clock as a count of seconds and calls scheduled methods as their minute comes.
 * The first instance to wake registers itself in process-wide state and indexes its schedule, and
 * the static readers go through that instance. Each frame adds scaled time, refreshes the display
 * and looks up the current minute.
 */
#include "world/time_manager.h"

#include "engine/core/process_state.h"
#include "engine/ui/text.h"

namespace vandrel {
namespace {

constexpr int kSecondsPerMinute = 60, kMinutesPerHour = 60, kHoursPerDay = 24;
constexpr float kSecondsPerDay = kSecondsPerMinute * kMinutesPerHour * kHoursPerDay;

struct SceneClock {
  Ref<TimeManager> instance;
};

}  // namespace

Ref<TimeManager> TimeManager::Instance() {
  const Ref<TimeManager> instance = ProcessState<SceneClock>().instance;
  // A destroyed clock counts as none, so the next one to wake can take its place.
  return instance && !instance->IsDestroyed() ? instance : nullptr;
}

// A counter of 90060 seconds is 1501 whole minutes, which reads as hour 1, minute 1.
int TimeManager::Hour() { return Instance()->WholeMinutes() / kMinutesPerHour % kHoursPerDay; }
int TimeManager::Minute() { return Instance()->WholeMinutes() % kMinutesPerHour; }
// A percentage: noon, 43200 seconds, gives 50.
float TimeManager::DayProgress() { return Instance()->counter / kSecondsPerDay * 100; }

void TimeManager::ChangeTime(int hour, int minute) {
  if (Instance()) Instance()->Set(hour, minute);
}

void TimeManager::Set(int hour, int minute) { counter = (hour * kMinutesPerHour + minute) * kSecondsPerMinute; }
int TimeManager::WholeMinutes() const { return static_cast<int>(counter) / kSecondsPerMinute; }

void TimeManager::OnWake() {
  if (Instance()) {
    Log("Timeかぶったからデストロイ");
    object.Destroy();
    return;
  }
  ProcessState<SceneClock>().instance = *this;
  for (const Schedule& entry : scheduler) {
    // Keyed by minute of the day, so 7:30 is 450; on a clash the first entry stays.
    if (!scheduleDict.emplace(entry.hour * kMinutesPerHour + entry.minute, entry).second) {
      ReportFault(this, fmt::format("\"{}\" shares its minute with another schedule entry", entry.name));
    }
  }
  Set(initialHour, 0);
}

void TimeManager::UpdateMe() {
  counter += Time::Delta() * timeScale;
  if (timeDisplay) timeDisplay->text = currentTimeText = fmt::format("{0:d}:{1:d}", Hour(), Minute());

  const int key = WholeMinutes();
  // The exchange stores the new minute and returns the old one, so an entry runs once on entering
  // its minute rather than on every frame of it.
  if (std::exchange(scheduleCounter, key) == key) return;
  if (const auto due = scheduleDict.find(key); due != scheduleDict.end()) {
    due->second.callMethod();
    Log("スケジュール：{}", due->second.name);
  }
}

}  // namespace vandrel
