#pragma once

#include <string_view>

#include "content/art/model.h"

namespace vandrel {

/// Block capitals, A to Z, centred on `center` and read from +z. Each letter takes 0.8 of `height` across.
Piece Lettering(Model& model, std::string_view text, Vec3 center, float height, Color color);

}  // namespace vandrel
