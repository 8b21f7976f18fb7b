#include <algorithm>
#include <chrono>
#include <ctime>

#include "benchmark.h"
#include "combat/enemy_editor_manager.h"
#include "combat/object_has_health_bar.h"
#include "drive/brawler.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr double kApproachSeconds = 20, kTimedSeconds = 10;
constexpr int kFramesPerSecond = 60;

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

double CostOfPlay(Driver& driver) { return PlayFor(driver, kTimedSeconds).cost; }

struct Fight {
  int enemies;
  double calmCost, cost, spikes;

  double Speed() const { return 1000 / cost; }
  double CostPerEnemy() const { return (cost - calmCost) / enemies; }
};

/// Level A's wave, with those counts changed, once it has closed in on the player.
Fight FightAtLevelA(const std::vector<EnemySpawnCount>& counts) {
  Driver driver({.scene = "City Future"});
  driver.Wait(1);
  VandrelManager::Instance()->IsNoDamage = true;
  const double calmCost = CostOfPlay(driver);
  for (const auto& [type, count] : counts) EnemyEditorManager::Instance()->ValueChanged(DisasterLevel::A, type, count);
  EnemyManager::Instance()->EnemySpawn(DisasterLevel::A);
  driver.Wait(kApproachSeconds);
  const Play fight = PlayFor(driver, kTimedSeconds);
  return {EnemyManager::Instance()->EnemyCount, calmCost, fight.cost, fight.spikes};
}

const Benchmark kWaves("battle waves", [] {
  using enum EnemyType;
  const Fight usual = FightAtLevelA({});
  const Fight largest =
      FightAtLevelA({{Sheep, 99}, {Car_Panda, 50}, {Rabbit, 20}, {Eel, 0}, {Cow_Big, 0}, {Horse_Big, 0}});
  Report("the calm city", 1000 / usual.calmCost, "x real time");
  Report(fmt::format("a fight with {} enemies", usual.enemies), usual.Speed(), "x real time", "5");
  Report("its 99th-percentile frame, to the median", usual.spikes, "x", "3");
  Report(fmt::format("a fight with {} enemies", largest.enemies), largest.Speed(), "x real time", "2");
  Report("cost per enemy, the larger fight to the smaller", largest.CostPerEnemy() / usual.CostPerEnemy(), "x", "1.5");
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
