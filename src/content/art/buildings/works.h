#pragma once

// The buildings of the farm, the power plant, the harbour, the airstrip, the arena and the building site.

#include "content/art/fixture.h"
#include "world/era_type.h"

namespace vandrel {

FixturePtr Barn(EraType era);
FixturePtr Silo(EraType era);
FixturePtr Windmill(EraType era);
/// They turn about z, at `kWindmillHub`.
Mesh WindmillSails();
inline constexpr Vec3 kWindmillHub{0, 11, 3.4f};
/// A bucket-wheel digger on tracks, its boom reaching forward. Its wheel is apart, so that it can turn.
FixturePtr BucketWheelDigger();
/// The digger's wheel of buckets, which digs by turning backwards about x at `kBucketWheelHub`.
Mesh BucketWheel();
inline constexpr Vec3 kBucketWheelHub{0, 2.3f, 7.4f};

inline constexpr float kCoolingTowerHeight = 30;
FixturePtr CoolingTower(EraType era);
/// 22 by 12 m.
FixturePtr TurbineHall(EraType era);
FixturePtr StorageTank(EraType era);

/// 18 by 14 m.
FixturePtr Warehouse(int variant, EraType era);
FixturePtr Lighthouse(EraType era);
/// Its jib reaches along +z.
FixturePtr Crane(float height, Color color);
/// An unfinished block, 16 by 12 m.
FixturePtr BuildingFrame();

/// 22 by 18 m.
FixturePtr Hangar(EraType era);
FixturePtr ControlTower(EraType era);

/// One of `count` that make a ring of that inner radius around the point that far along its +z.
FixturePtr Grandstand(int variant, int count, float radius, EraType era);
/// A gateway 11 m wide.
FixturePtr ArenaArch(EraType era);
FixturePtr Floodlight();

}  // namespace vandrel
