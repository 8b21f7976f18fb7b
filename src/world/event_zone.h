#pragma once

#include "framework/update_from_ex.h"
#include "world/zone_type.h"

namespace vandrel {

/// The trigger volume of a zone. It tags its object as a zone when it starts, so the player's sensor ignores it
/// before then. It has no work of its own in a frame.
class EventZone : public UpdateFromEx {
 public:
  EventZone() : UpdateFromEx(vandrel::UpdateOrder::Static) {}

  ZoneType zoneType = ZoneType::Other;

 private:
  void OnStart() override;
};

/// Actions for the three moments at the start of a component's life: when it wakes, each time it is enabled, and
/// when it starts.
class EventScript : public Component {
 public:
  Event<> event_Awake, event_Start, event_OnEnable;

 private:
  void OnWake() override { event_Awake(); }
  void OnEnable() override { event_OnEnable(); }
  void OnStart() override { event_Start(); }
};

}  // namespace vandrel
