#pragma once

#include "content/art/fixture.h"

namespace vandrel {

/// Its arm reaches along +z to `kStreetLampBulb`.
FixturePtr StreetLamp();
inline constexpr Vec3 kStreetLampBulb{0, 5.1f, 1.3f};
FixturePtr TrafficLight();
FixturePtr Bench();
FixturePtr LitterBin();
FixturePtr Hydrant();
FixturePtr PostBox();
FixturePtr PhoneBox();
FixturePtr VendingMachine();
FixturePtr BusStop();
FixturePtr Planter();
FixturePtr CafeTable(int variant);
FixturePtr MarketStall(int variant);
/// 4.5 m in radius, with a rim low enough to step over into water that comes up to the shins; water spouts from
/// `kFountainSpout`.
FixturePtr Fountain();
inline constexpr Vec3 kFountainSpout{0, 3, 0};

}  // namespace vandrel
