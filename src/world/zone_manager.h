#pragma once

#include "framework/singleton_behaviour.h"
#include "world/zone_type.h"

namespace vandrel {

class Zones;

/// Knows the zone that the player stands in, offers its action on the HUD and performs it on "Mount". When the scene
/// starts it puts the player at the zone that the last scene saved as the arrival, and forgets that note.
class ZoneManager : public SingletonBehaviour<ZoneManager> {
 public:
  /// `Other` when the player is in no zone. The scene must have a manager.
  static ZoneType CurrentZoneType() { return Instance()->currentZoneType; }
  /// Shows the zone's action button, or hides it for `Other`.
  static void SetCurrentZoneType(ZoneType zone);
  /// Performs the current zone's action, and answers whether there was one.
  static bool LoadZoneScnene();
  /// Puts the player at the zone's spawn point; a zone that the table lacks leaves the player where it is.
  void DeerPositionSet(ZoneType zone);

  ZoneType currentZoneType = ZoneType::Other;
  Ref<Zones> zones;

 private:
  void OnStart() override;
  bool LoadZoneScene(ZoneType zone);
};

}  // namespace vandrel
