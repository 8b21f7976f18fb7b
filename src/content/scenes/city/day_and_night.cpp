/*
 * Sets up the city's clock, sky and night lighting. The feature creates a manager for each and
 * gives the sky manager two templates, one of which passes every change between day and night on
 * to CityNight.
 */
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/wreckable.h"
#include "packages/sky/sky_cycle.h"
#include "world/city_night.h"
#include "world/sky_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

constexpr Color kLamplight = Lerp(Palette::Butter, Palette::Gold, 0.35f);
constexpr int kDuskHour = 19;

const TemplateRecipe kCycle("Prefabs/Sky/Sky Cycle", [](Object& sky) { sky.Add<SkyCycleManager>(); });

const TemplateRecipe kDayAndNight("Prefabs/Sky/Day And Night", [](Object& sky) {
  // The lamps follow the sky rather than the clock's schedule, which misses jumps and every day but the first.
  sky.Add<SkyDayNightCycle>().nightChanged.Add([](bool night) {
    // Looked up at each change, and skipped when the scene has no CityNight.
    if (const Ref<CityNight> city = Find<CityNight>()) city->ChangeNight(night);
  });
});

const CityFeature kSky("Day and night", CityStage::Ground, [](Scene& scene, EraType era) {
  auto& clock = scene.Create("TimeManager").Add<TimeManager>();
  if (era == EraType::Future) {
    clock.initialHour = kDuskHour;
    // Holds the future at dusk, as the clock never moves on from its initial hour.
    clock.timeScale = 0;
  }

  auto& sky = scene.Create("SkyManager").Add<SkyManager>();
  sky.skyboxCycleManagerObj = kCycle;
  sky.skyboxDayNightCycle = kDayAndNight;

  auto& night = scene.Create("CityNight").Add<CityNight>();
  night.BuildingMaterials = {CityMaterial()};
  night.nightEmissiveColor = kLamplight;
  night.dayLight = night.object.AddChild("Day");
  night.nightLight = night.object.AddChild("Night");
  // Both eras start out lit for day, with lights and materials already assigned; the sky's signal
  // changes it from there.
  night.ChangeNight(false);
});

}  // namespace
}  // namespace vandrel
