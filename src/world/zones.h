#pragma once

#include <map>

#include "engine/core/component.h"
#include "world/zone_type.h"

namespace vandrel {

/// The scene's zone table, beside its `ZoneManager`: what each zone loads, and where a player who comes back for it
/// is put.
class Zones : public Component {
 public:
  struct ZoneInfo {
    /// The scene of the zone's mini-game, if it has one.
    std::string SceneName;
    Ref<Object> SpawnTransform;
  };

  std::map<ZoneType, ZoneInfo> ZoneInfos;
  /// The enemy-count editor's booth, shown once level B has been reached in this era.
  Ref<Object> CanUse_EnemyEditor;
};

}  // namespace vandrel
