/*
 * Makes the stock lit and unlit materials, and paints the stamp shapes by computing an opacity for
 * each pixel. `StampMaterial` ties these together, asking for both material and texture by a key.
 */
#include "engine/render/material.h"

#include "engine/core/enum.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

constexpr int kStampSize = 64;

/// The opacity of `stamp` at `p`, which runs from -1 to 1.
float Coverage(Stamp stamp, Vec2 p) {
  const float radius = Length(p);
  switch (stamp) {
    case Stamp::Glow:
      // The corners lie at radius 1.41; without the clamp, a negative base would give NaN.
      return std::pow(Clamp01(1 - radius), 1.7f);
    case Stamp::Disc:
      // The limits are reversed, so opacity falls outwards: 1 at 0.9, 0.5 at 0.94, 0 at 0.98.
      return InverseLerp(0.98f, 0.9f, radius);
    case Stamp::Ring:
      // Solid from radius 0.79 to 0.91, and gone at 0.73 and 0.97.
      return InverseLerp(0.12f, 0.06f, std::abs(radius - 0.85f));
    case Stamp::Star:
      // Four points along the axes: (0.81, 0) sums to 0.9 and is solid, while (0.5, 0.5) sums to
      // 1.41 and is empty.
      return InverseLerp(1.05f, 0.9f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
    case Stamp::Streak:
      return SmoothStep(0, 1, 1 - std::abs(p.y));
    case Stamp::Square:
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
  // The copy has its own properties and keywords, but its textures are the same objects.
  auto copy = std::make_shared<Material>(*this);
  copy->name += "(Clone)";
  return copy;
}

std::shared_ptr<Material> StampMaterial(Stamp stamp, Blend blend) {
  return Shared<Material>(fmt::format("Stamps/{}/{}", ToInt(stamp), ToInt(blend)), [=] {
    auto material = Material::Unlit(kWhite, blend);
    material->doubleSided = true;
    if (stamp == Stamp::Square) return material;
    // The key leaves out the blend, so all blends of a stamp ask for the same texture.
    material->SetTexture(Shared<Texture>(fmt::format("Stamps/{}", ToInt(stamp)), [=] {
      return Texture::Painted(kStampSize, kStampSize,
                              [=](Vec2 uv) { return kWhite.WithAlpha(Coverage(stamp, uv * 2 - 1.f)); });
    }));
    return material;
  });
}

}  // namespace vandrel
