#pragma once

#include "engine/render/material.h"

namespace vandrel {

/// Rippling water in its mesh's vertex colours; foam gathers as the vertex alpha falls. With the keyword "REFLECTION"
/// it mirrors "_ReflectionTex" through "_ProjMatrix".
inline std::shared_ptr<Material> WaterMaterial() {
  auto material = Material::Lit();
  material->name = "Water";
  material->shader = "water";
  material->Set("_ReflectionTex", std::shared_ptr<Texture>());
  return material;
}

}  // namespace vandrel
