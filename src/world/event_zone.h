#pragma once

#include "framework/update_from_ex.h"
#include "world/zone_type.h"

namespace vandrel {

/// The volume of a zone.
// TODO: tag itself.
class EventZone : public UpdateFromEx {
 public:
  ZoneType zoneType = ZoneType::Other;
};

}  // namespace vandrel
