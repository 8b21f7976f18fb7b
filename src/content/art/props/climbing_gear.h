#pragma once

// Things for the human form to climb. Whatever it can take hold of is yellow.

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace vandrel {

/// How far a ledge on a wall should stand out from it. A deeper one is something to go around the corner of.
inline constexpr float kLedgeDepth = 0.25f;
/// Ledges this far above each other are one hop apart.
inline constexpr float kHopHeight = 1.3f;

// These take the middle of the top, in the parent's space.

/// A slab to hang from. One shimmy run is one of these.
Object& AddLedge(Object& parent, Vec3 top, Vec2 footprint);
/// A block with a yellow rim: a step if it is 0.26 to 0.6 m high, a low wall up to 1.1 m, a ledge from 1.7 m.
Object& AddClimbingBlock(Object& parent, Vec3 top, Vec3 size, Color color);
/// A block that gives no hold, for ledges to be fixed to.
Object& AddClimbingWall(Object& parent, Vec3 top, Vec3 size, Color color);
/// Against a wall that is ahead of `foot`, along the parent's z.
Object& AddLadder(Object& parent, Vec3 foot, float height);
/// Makes a ledge go to and fro by `travel`, waiting a little at each end.
void SetLedgeMoving(Object& ledge, Vec3 travel, float period);

}  // namespace vandrel
