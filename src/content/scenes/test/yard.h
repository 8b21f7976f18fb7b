#pragma once

#include "content/screens/hud/hud.h"

namespace vandrel {

/// Half the width of the test lawn. What dresses it keeps to its rim, so the middle stays open ground.
inline constexpr float kLawnReach = 150;

/// A lawn 300 m across with its top at `height`, mown in stripes, with trees round its rim; on the ground layer.
Object& AddLawn(Scene& scene, float height = 0);
/// Trees round the rim of a ground 300 m across, with a bench and a lamp here and there in front of them.
void AddRim(Scene& scene, float height = 0);
/// The lawn with the HUD, and the player at `start` facing `yaw`: the start of a small test scene.
Hud AddYard(Scene& scene, Vec3 start = {}, float yaw = 0);
/// A plain solid block standing on `base`.
Object& AddBlock(Scene& scene, std::string name, Vec3 base, Vec3 size);

}  // namespace vandrel
