#pragma once

#include "content/actors/rig/biped.h"

namespace vandrel {

/// The two armed deer of the future: the first with a pistol and a katana, the second, darker, with a rifle and a
/// lightsaber.
inline constexpr char kBossDeerPath[] = "Prefabs/Enemies/Deer_Future";
inline constexpr char kBossDeer2Path[] = "Prefabs/Enemies/Deer_Future 2";

BipedLook FutureDeerLook(bool second);

}  // namespace vandrel
