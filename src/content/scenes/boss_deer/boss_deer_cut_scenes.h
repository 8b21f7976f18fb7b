#pragma once

#include "packages/timeline/storyboard.h"

namespace vandrel {

/// The first deer drops into the arena to meet the player.
void BossDeerOpening(Object& stage, Storyboard& board);
/// The first deer is down to half, and the second comes to help; `second` joins the fight at the end.
void BossDeerStand(Object& stage, Storyboard& board, Ref<Object> second);
/// Both are beaten, and make off to fight another way.
void BossDeerEnd(Object& stage, Storyboard& board);

}  // namespace vandrel
