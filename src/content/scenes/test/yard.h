#pragma once

#include "content/screens/hud/hud.h"

namespace vandrel {

/// A lawn 300 m across with the HUD, and the player at the origin facing +z: the start of a small test scene.
Hud AddYard(Scene& scene);
/// A plain solid block standing on `base`.
Object& AddBlock(Scene& scene, std::string name, Vec3 base, Vec3 size);

}  // namespace vandrel
