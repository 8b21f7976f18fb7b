#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The fall-out volume under the world.
// TODO: put the player back in the air, or kill it in space.
class DeadCollider : public Component {};

}  // namespace vandrel
