#pragma once

#include "content/art/fixture.h"
#include "world/era_type.h"

namespace vandrel {

enum class TowerKind { Glass, Stepped, Round, Office, Flats, Hotel };

/// At most 18 m across, with a flat roof `floors` storeys up whose middle is clear.
FixturePtr Tower(TowerKind kind, int floors, int variant, EraType era);

}  // namespace vandrel
