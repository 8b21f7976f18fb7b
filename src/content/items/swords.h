#pragma once

#include <memory>

#include "engine/core/mesh.h"
#include "player/equipment/grab_type.h"

namespace vandrel {

inline constexpr char kKatanaPath[] = "Prefabs/Items/Katana";
inline constexpr char kLightsaberPath[] = "Prefabs/Items/Lightsaber";
/// From the grip to the tip.
inline constexpr float kSwordLength = 1.3f;

/// With its grip at the origin, pointing along +z.
std::shared_ptr<Mesh> SwordMesh(GrabType type);

}  // namespace vandrel
