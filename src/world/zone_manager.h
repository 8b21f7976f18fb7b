#pragma once

#include "framework/singleton_behaviour.h"
#include "world/zone_type.h"

namespace vandrel {

/// The zone that the player stands in.
// TODO: all of its bodies.
class ZoneManager : public SingletonBehaviour<ZoneManager> {
 public:
  static ZoneType CurrentZoneType() { return ZoneType::Other; }
  static void SetCurrentZoneType(ZoneType zone) {}
  static bool LoadZoneScnene() { return false; }
  void DeerPositionSet(ZoneType zone) {}
};

}  // namespace vandrel
