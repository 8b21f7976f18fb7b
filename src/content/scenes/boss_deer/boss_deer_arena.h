#pragma once

#include "content/scenes/city/sites.h"

namespace vandrel::BossDeerArena {

// Places on the arena's floor, in the future city, where the two deer are fought.

inline constexpr Vec3 kCentre = Sites::kArenaFloor.position;
/// The player comes in by the south gate, facing the centre.
inline constexpr Vec3 kPlayerStart = kCentre + Vec3(0, 0, -26);
inline constexpr Vec3 kDeer1 = kCentre + Vec3(0, 0, 6);
/// Where the second deer lands.
inline constexpr Vec3 kDeer2 = kCentre + Vec3(7, 0, 10);

}  // namespace vandrel::BossDeerArena
