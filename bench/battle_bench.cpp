#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <optional>

#include "benchmark.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemy_editor_manager.h"
#include "combat/object_has_health_bar.h"
#include "drive/brawler.h"
#include "engine/core/find.h"
#include "framework/scene_managers.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_path.h"
#include "world/enemy_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

/// The wave comes a second into the level, one enemy a frame, and has closed in by the end of the approach.
constexpr double kSpawnedAt = 1, kApproachSeconds = 40, kTimedSeconds = 20;
constexpr int kFramesPerSecond = 60;
/// Each figure is the median of this many plays, the calm city and both fights taking turns.
constexpr int kPlays = 5;
/// An enemy this close to the player is in the fight.
constexpr float kNearPlayer = 12;

struct Play {
  /// The processor's milliseconds for each second of play.
  double cost;
  /// The slowest frame of a hundred, to the usual one.
  double spikes;
};

Play PlayFor(Driver& driver, double seconds) {
  std::vector<double> frames;
  const std::clock_t start = std::clock();
  for (long frame = std::lround(seconds * kFramesPerSecond); frame > 0; --frame) {
    frames.push_back(Milliseconds([&] { driver.RunFrame(); }));
  }
  const double cost = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / seconds;
  const auto rank = [&](double share) {
    auto at = frames.begin() + std::lround(share * (frames.size() - 1));
    std::ranges::nth_element(frames, at);
    return *at;
  };
  return {cost, rank(0.99) / rank(0.5)};
}

struct Headcount {
  int alive = 0;
  int near = 0;
};

/// The wave's enemies still standing, and those of them close to the player.
Headcount CountEnemies() {
  Headcount count;
  const Object& enemies = *SpawnParentManager::Instance()->Enemies;
  for (int i = 0; i < enemies.ChildCount(); ++i) {
    const Ref<EnemyController> enemy = enemies.Child(i).Get<EnemyController>();
    if (!enemy || enemy->HP <= 0) continue;
    ++count.alive;
    if (Distance(enemy->object.Position(), VandrelManager::VPosition()) <= kNearPlayer) ++count.near;
  }
  return count;
}

int MovingVehicles() {
  return static_cast<int>(std::ranges::count_if(
      FindAll<CarPath>(), [](const Ref<CarPath>& path) { return path->Enabled() && path->IsRunning; }));
}

struct Fight {
  Play play;
  Headcount atStart, atEnd;
  int vehicles;
};

/// Level A's city with its traffic, on an untouchable player who does nothing, timed over the same stretch of play
/// whether or not a wave was sent. Without counts, no wave comes.
Fight PlayLevelA(const std::optional<std::vector<EnemySpawnCount>>& counts) {
  Driver driver({.scene = "City Future"});
  driver.Wait(kSpawnedAt);
  VandrelManager::Instance()->IsNoDamage = true;
  if (counts) {
    for (const auto& [type, count] : *counts) {
      EnemyEditorManager::Instance()->ValueChanged(DisasterLevel::A, type, count);
    }
    EnemyManager::Instance()->EnemySpawn(DisasterLevel::A);
  }
  driver.Wait(kApproachSeconds);
  const Headcount atStart = CountEnemies();
  const Play play = PlayFor(driver, kTimedSeconds);
  return {play, atStart, CountEnemies(), MovingVehicles()};
}

double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  const size_t half = figures.size() / 2;
  return figures.size() % 2 ? figures[half] : (figures[half - 1] + figures[half]) / 2;
}

/// The medians of several plays of one kind.
struct Plays {
  std::vector<Fight> fights;

  double Cost() const {
    return MedianOf([](const Fight& fight) { return fight.play.cost; });
  }
  double Spikes() const {
    return MedianOf([](const Fight& fight) { return fight.play.spikes; });
  }
  double MedianOf(auto figure) const {
    std::vector<double> figures;
    for (const Fight& fight : fights) figures.push_back(figure(fight));
    return Median(figures);
  }
  /// The fewest enemies alive in any play, which every one of them held for the whole timed stretch.
  int Enemies() const {
    int fewest = INT_MAX;
    for (const Fight& fight : fights) fewest = std::min({fewest, fight.atStart.alive, fight.atEnd.alive});
    return fewest;
  }
  /// The enemies near the player, in the play with the fewest, as the timing starts and as it ends.
  std::string Closeness() const {
    int start = INT_MAX, end = INT_MAX;
    for (const Fight& fight : fights) {
      start = std::min(start, fight.atStart.near);
      end = std::min(end, fight.atEnd.near);
    }
    return fmt::format("{} then {} of them within {} m", start, end, kNearPlayer);
  }
  int Vehicles() const { return std::ranges::min(fights, {}, &Fight::vehicles).vehicles; }
};

const Benchmark kWaves("battle waves", [] {
  using enum EnemyType;
  const std::vector<EnemySpawnCount> largestCounts = {{Sheep, 99}, {Car_Panda, 50}, {Rabbit, 20},
                                                      {Eel, 0},    {Cow_Big, 0},    {Horse_Big, 0}};
  Plays calm, usual, largest;
  for (int play = 0; play < kPlays; ++play) {
    calm.fights.push_back(PlayLevelA(std::nullopt));
    usual.fights.push_back(PlayLevelA(std::vector<EnemySpawnCount>{}));
    largest.fights.push_back(PlayLevelA(largestCounts));
  }
  const auto perEnemy = [&](const Plays& fight) { return (fight.Cost() - calm.Cost()) / fight.Enemies(); };
  Report(fmt::format("the calm city, with {} vehicles on the move", calm.Vehicles()), 1000 / calm.Cost(),
         "x real time");
  Report(fmt::format("a fight with {} enemies, {}", usual.Enemies(), usual.Closeness()), 1000 / usual.Cost(),
         "x real time", "5");
  Report("its 99th-percentile frame, to the median", usual.Spikes(), "x", "3");
  Report(fmt::format("a fight with {} enemies, {}", largest.Enemies(), largest.Closeness()), 1000 / largest.Cost(),
         "x real time", "2");
  Report("its 99th-percentile frame, to the median", largest.Spikes(), "x");
  Report("cost per enemy, the larger fight to the smaller", perEnemy(largest) / perEnemy(usual), "x", "1.5");
});

const Benchmark kCollapse("battle collapse", [] {
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  Report("breaking a tower", Milliseconds([] { FindNamed("Glass Tower")->Get<ObjectHasHealthBar>()->Destroy(); }),
         "ms");
});

const Benchmark kPace("battle pace", [] {
  constexpr double kLongestLevel = 900;
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  VandrelManager::Instance()->IsNoDamage = true;
  Brawler brawler(driver);
  for (const auto& [level, budget] : {std::pair{DisasterLevel::D, "1"},
                                      {DisasterLevel::C, ""},
                                      {DisasterLevel::B, ""},
                                      {DisasterLevel::A, "10-15"}}) {
    const auto reached = [wanted = level] { return ThrillManager::Instance()->CurrentDisasterLV >= wanted; };
    const double minutes = brawler.PlayUntil(reached, kLongestLevel) ? Time::Real() / 60 : kInfinity;
    Report(fmt::format("kicking without a pause, until level {}", EnumName(level)), minutes, "min", budget);
  }
});

}  // namespace
}  // namespace vandrel
