#pragma once

#include "content/art/model.h"
#include "engine/core/component.h"

namespace vandrel {

/// A child of `parent` on the ground layer that shows `model` and casts no shadow.
Object& AddSurface(Object& parent, std::string name, const Model& model);
/// Makes `area` solid up to `top`.
void AddFloor(Object& surface, Rect area, float top);

/// A level rectangle.
Piece Patch(Model& model, Rect area, float height, Color color);
/// `area` in slabs of about `size`, in a chequer of two colours.
Piece Tiles(Model& model, Rect area, float height, float size, Color first, Color second);

}  // namespace vandrel
