#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "engine/core/enum.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/ui/debug/editing_aids.h"
#include "framework/ui/debug/port_components.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

struct Entry {
  CityStage stage;
  CityFeature::Build build;
};
using Features = Registry<Entry, CityFeature>;

struct LastBuiltEra : std::optional<EraType> {};

/// A time-travel warp arrives in the era it was bound for. Coming from the title or the avatar editor, the story
/// decides: the future once the player has travelled there. Any other way in, a retry or the way back from a
/// mini-game, finds the era that was built last.
EraType EraToBuild() {
  std::optional<EraType>& last = ProcessState<LastBuiltEra>();
  const std::string& from = SceneChanger::LeftScene();
  if (const std::optional<EraType> arriving = std::exchange(EraManager::ArrivingEra(), std::nullopt)) {
    last = arriving;
  } else if (!last || from == SceneName::Title || from == SceneName::CharacterEdit) {
    const bool travelled = SaveDataManager::Instance()->Load(SaveKeyUtility::TimeTraveled, false);
    last = travelled ? EraType::Future : EraType::Normal;
  }
  return *last;
}

const SceneRecipe kCity("City Future", [](Scene& scene) { BuildCity(scene, EraToBuild()); });

const CityFeature kEra("Era", CityStage::Managers, [](Scene& scene, EraType era) {
  scene.Create("EraManager").Add<EraManager>()._CurrentEra = era;
});

// For whoever edits the city; play never reads them.
const CityFeature kNotes("Notes", CityStage::Managers, [](Scene& scene, EraType) {
  Object& notes = scene.Create("Notes");
  notes.Add<Memo>().test = "Both eras are this one scene: its recipe picks the era to build.";
  notes.Add<TransformLocker>();
});

void EmptyTown(Scene& scene, EraType era) {
  BuildCity(scene, era, CityStage::Ground, CityStage::Scenery);
  scene.Create("Camera", Sites::kPlayerStart.position + Vec3(0, 2.4f, -4.5f)).Add<Camera>();
}

const SceneRecipe kTown("Test/Town", [](Scene& scene) { EmptyTown(scene, EraType::Normal); });
const SceneRecipe kFutureTown("Test/Future Town", [](Scene& scene) { EmptyTown(scene, EraType::Future); });

}  // namespace

CityFeature::CityFeature(const std::string& name, CityStage stage, Build build) {
  Features::Add(name, {stage, std::move(build)});
}

void BuildCityFeatures(Scene& scene, EraType era, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (!Features::Find(name)) throw std::invalid_argument(fmt::format("The city has no feature \"{}\"", name));
  }
  for (int stage = 0; stage <= ToInt(CityStage::CutScenes); ++stage) {
    for (const auto& [name, feature] : Features::All()) {
      if (ToInt(feature.stage) == stage && std::ranges::find(names, name) != names.end()) feature.build(scene, era);
    }
  }
}

void BuildCity(Scene& scene, EraType era, CityStage first, CityStage last) {
  for (int stage = ToInt(first); stage <= ToInt(last); ++stage) {
    for (const auto& [name, feature] : Features::All()) {
      if (ToInt(feature.stage) == stage) feature.build(scene, era);
    }
  }
}

}  // namespace vandrel
