#pragma once

#include "content/art/fixture.h"
#include "world/era_type.h"

namespace vandrel {

inline constexpr Vec2 kShopFootprint{10.7f, 11};

/// Even variants have two storeys and a clear flat roof, odd ones three.
FixturePtr Shop(int variant, EraType era);
/// 11 by 9 m.
FixturePtr Bakery(EraType era);
/// 30 by 13 m, with a portico before it and a clock tower.
FixturePtr TownHall(EraType era);
/// Cottages, villas and gabled town houses in turn, none over 12 by 9 m.
FixturePtr House(int variant, EraType era);

}  // namespace vandrel
