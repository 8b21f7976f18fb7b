#include "engine/render/material.h"

#include "engine/core/enum.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

constexpr int kSpriteSize = 64;

/// The opacity of `sprite` at `p`, which runs from -1 to 1.
float Coverage(Sprite sprite, Vec2 p) {
  const float radius = Length(p);
  switch (sprite) {
    case Sprite::Glow:
      return std::pow(Clamp01(1 - radius), 1.7f);
    case Sprite::Disc:
      return InverseLerp(0.98f, 0.9f, radius);
    case Sprite::Ring:
      return InverseLerp(0.12f, 0.06f, std::abs(radius - 0.85f));
    case Sprite::Star:
      return InverseLerp(1.05f, 0.9f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
    case Sprite::Streak:
      return SmoothStep(0, 1, 1 - std::abs(p.y));
    case Sprite::Square:
      break;
  }
  return 1;
}

}  // namespace

std::shared_ptr<Material> Material::Lit(Color color, Blend blend) {
  auto material = std::make_shared<Material>();
  material->blend = blend;
  material->SetColor(color);
  return material;
}

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend) {
  auto material = Lit(color, blend);
  material->shader = "unlit";
  material->doubleSided = blend != Blend::Opaque;
  return material;
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name += "(Clone)";
  return copy;
}

std::shared_ptr<Material> SpriteMaterial(Sprite sprite, Blend blend) {
  return Shared<Material>(fmt::format("Sprites/{}/{}", ToInt(sprite), ToInt(blend)), [=] {
    auto material = Material::Unlit(kWhite, blend);
    material->doubleSided = true;
    if (sprite == Sprite::Square) return material;
    material->SetTexture(Shared<Texture>(fmt::format("Sprites/{}", ToInt(sprite)), [=] {
      return Texture::Painted(kSpriteSize, kSpriteSize,
                              [=](Vec2 uv) { return kWhite.WithAlpha(Coverage(sprite, uv * 2 - 1.f)); });
    }));
    return material;
  });
}

}  // namespace vandrel
