#include "drive/command.h"
#include "packages/timeline/timeline.h"
#include "world/city_timeline_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

/// A field read from the scene's `Manager`, and null without one.
template <class Manager>
std::function<Data()> From(Data (*read)(const Manager&)) {
  return [read] { return Manager::Instance() ? read(*Manager::Instance()) : Data(); };
}

Data Named(auto value) { return std::string(EnumName(value)); }

/// The level or story type of the cut-scene that is playing.
Data Playing(const CityTimelineManager& cutScenes) {
  for (const auto& [level, timeline] : cutScenes.PolicePlayables) {
    if (timeline == cutScenes.currentTimeline) return Named(level);
  }
  for (const auto& [type, timeline] : cutScenes.NormalPlayables) {
    if (timeline == cutScenes.currentTimeline) return Named(type);
  }
  return {};
}

const StateField kEra("era", From<EraManager>([](const EraManager& eras) { return Named(eras._CurrentEra); }));
const StateField kCutScene("cutScene", From<CityTimelineManager>(Playing));
const StateField kLevel("level",
                        From<ThrillManager>([](const ThrillManager& m) { return Named(m.CurrentDisasterLV); }));
const StateField kThrill("thrill", From<ThrillManager>([](const ThrillManager& m) { return Data(m.CurrentThrill); }));
const StateField kEnemyCount("enemyCount",
                             From<EnemyManager>([](const EnemyManager& m) { return Data(m.EnemyCount); }));

/// Five times what the last level asks for, and far more than any one wreck gives.
constexpr float kMostThrill = 10000;

const Command kThrillGain("thrill", [](Arguments& arguments) -> Command::Action {
  const float points = arguments.NumberIn(0, kMostThrill, "a gain of thrill");
  if (!ThrillManager::Instance()) throw std::invalid_argument("this scene has no thrill meter");
  return [points](Driver&) -> Data {
    ThrillManager::Instance()->AddThrill(points);
    return {};
  };
});

}  // namespace
}  // namespace vandrel
