#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Anything that can be wrecked.
class ObjectHasHealthBar : public UpdateFromEx {};  // TODO: health, and breaking.

}  // namespace vandrel
