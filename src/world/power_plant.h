#pragma once

#include <memory>

#include "engine/render/material.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class MeshRenderer;

/// The city's power, fed by three sources. When the last one is cut the windows and lamps go dark and the monkey
/// comes out. Nothing turns it back on.
class PowerPlant : public SingletonBehaviour<PowerPlant> {
 public:
  /// Sources still running. It goes on falling below 0 if more are cut.
  int powerCount = 3;
  /// What a dead cable looks like.
  std::shared_ptr<Material> CableOFF;
  /// Shared by the buildings: its "_EmissionColor" lets their lights shine or not.
  std::shared_ptr<Material> Building;
  /// The monkey, shown in the dark.
  Ref<Object> Saru;

  /// Cuts one source, whose cables show it.
  void OFF(const Refs<MeshRenderer>& renderers);
  void LightUp();
  void LightDown();

  /// Tells the scene's plant that a source was cut; nothing when the scene has none.
  static void Cut(const Refs<MeshRenderer>& cables);

 private:
  void OnStart() override;
  /// The building material is shared with other scenes, which are not blacked out.
  void OnDestroy() override;
};

}  // namespace vandrel
