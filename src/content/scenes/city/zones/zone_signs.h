#pragma once

#include "content/scenes/city/sites.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "world/zone_type.h"

namespace vandrel {

/// How a zone is marked: the picture on its sign and the colour of its sign and of the ring on the ground.
struct ZoneLook {
  const char* icon;
  Color color;
};

/// A post with a board that shows `look`'s picture to whoever comes from its +z.
Object& AddSign(Object& parent, const ZoneLook& look, Vec3 position, float scale = 1);

/// A zone at `site`: a trigger volume as wide as the site, a ring on the ground and a sign at the back that shows what
/// the zone does. Answers the zone's object; its child "Spawn", in front of the sign, is where a player arriving for
/// the zone is put.
Object& AddZone(Object& parent, ZoneType zone, const Site& site, const ZoneLook& look);

}  // namespace vandrel
