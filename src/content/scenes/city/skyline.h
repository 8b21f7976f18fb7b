#pragma once

#include "content/art/buildings/towers.h"

namespace vandrel {

struct TowerPlan {
  Vec2 place;
  TowerKind kind;
  int floors;
  /// Picks its colours.
  int variant;
};

/// Downtown's towers, block by block. Those east of the plaza are low, to let the morning sun in.
inline constexpr TowerPlan kSkyline[] = {
    {{-12, 72}, TowerKind::Glass, 14, 0},   {{12, 72}, TowerKind::Stepped, 17, 0},

    {{-12, 108}, TowerKind::Office, 12, 1}, {{12, 108}, TowerKind::Round, 18, 1},
    {{-12, 132}, TowerKind::Glass, 18, 2},  {{12, 132}, TowerKind::Flats, 9, 3},

    {{-48, 48}, TowerKind::Round, 13, 0},   {{-72, 48}, TowerKind::Flats, 8, 0},
    {{-48, 72}, TowerKind::Office, 16, 2},  {{-72, 72}, TowerKind::Stepped, 13, 1},

    {{-48, -12}, TowerKind::Flats, 7, 1},   {{-72, -12}, TowerKind::Office, 8, 3},
    {{-48, 12}, TowerKind::Hotel, 9, 0},    {{-72, 12}, TowerKind::Glass, 12, 1},

    {{108, -12}, TowerKind::Flats, 7, 2},   {{132, -12}, TowerKind::Glass, 11, 3},
    {{108, 12}, TowerKind::Stepped, 11, 2}, {{132, 12}, TowerKind::Office, 9, 0},

    {{48, -48}, TowerKind::Flats, 7, 3},    {{72, -48}, TowerKind::Round, 10, 2},
    {{48, -72}, TowerKind::Office, 8, 1},   {{72, -72}, TowerKind::Hotel, 11, 1},
};

}  // namespace vandrel
