#pragma once

#include "content/scenes/city/zones/zone_signs.h"
#include "world/zones/switch.h"

namespace vandrel {

/// A round plate in a kerb-high frame at `site`, with a small sign behind it. Its trigger sits above the ground, so
/// only what stands on it presses it.
Switch& AddPressurePlate(Object& parent, std::string name, const Site& site, SwitchKeyType key, const ZoneLook& look);

/// Lets whatever `carrier` is work the plates of `key`: a small volume under it that carries the key.
void AddSwitchKey(Object& carrier, SwitchKeyType key, float radius, Vec3 offset = kZero);

}  // namespace vandrel
