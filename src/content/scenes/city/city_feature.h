#pragma once

#include "engine/core/scene.h"
#include "world/era_type.h"

namespace vandrel {

/// When a feature is built, and so when its components wake. Features of one stage go in name order.
enum class CityStage { Managers, Ground, Scenery, Player, Inhabitants, Screens, CutScenes };

/// Registers something that the scene "City Future" holds. Places are in layout.h and sites.h.
///
///     const CityFeature kTraffic("Traffic", CityStage::Inhabitants, [](Scene& scene, EraType era) { ... });
struct CityFeature {
  using Build = std::function<void(Scene&, EraType)>;
  CityFeature(const std::string& name, CityStage stage, Build build);
};

/// Builds the features of the stages from `first` to `last`. `Ground` to `Scenery` is the empty town under its sky,
/// for another scene's backdrop.
void BuildCity(Scene& scene, EraType era, CityStage first = CityStage::Managers, CityStage last = CityStage::CutScenes);
/// Builds only the features of those names, stage by stage: for a scene that borrows some of the city's life.
void BuildCityFeatures(Scene& scene, EraType era, std::initializer_list<std::string_view> names);

}  // namespace vandrel
