#pragma once

#include "engine/core/component.h"

namespace vandrel {

inline constexpr int kCompanySize = 10;

/// One of the game's animal cast, as a stage actor of about human size.
Object& AddCompanyMember(Object& stage, int index, Vec3 position, float yaw);

}  // namespace vandrel
