#pragma once

// Choosing a shader program and giving it its values.

#include "engine/render/view.h"

namespace vandrel {

/// The texture unit that the shadow map stays bound to.
inline constexpr int kShadowUnit = 7;

void UseMaterial(const View& view, const Material& material, bool pointLit);
void UseSky(const View& view);
void UseClouds(const View& view);

}  // namespace vandrel
