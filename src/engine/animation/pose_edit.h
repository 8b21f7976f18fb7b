#pragma once

// Corrections on top of the animated pose: IK, look-at, wobble.

#include "engine/core/component.h"

namespace vandrel {

/// Call before correcting a bone. Its present local position and rotation come back just before the next frame's
/// animation, unless something else has moved it since, so corrections never pile up on a bone that no clip rewrites.
void BorrowBone(Object& bone);

/// Borrows `bone` and turns it about its own origin, in world axes.
void TurnBone(Object& bone, Quat turn);

/// Bends the joint above `end` and swings the one above that so that `end` comes as near to `goal` as it can. The limb
/// keeps bending the way it does; when straight, its middle joint moves along `bendHint`.
void ReachWithLimb(Object& end, Vec3 goal, Vec3 bendHint);

}  // namespace vandrel
