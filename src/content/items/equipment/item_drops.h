#pragma once

#include "engine/core/object.h"

namespace vandrel {

class ItemDropManager;

/// A chest's manager, with the chest, its two lists of weapons and the blades.
ItemDropManager& AddItemDrops(Object& managers);

}  // namespace vandrel
