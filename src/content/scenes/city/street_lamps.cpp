#include "content/scenes/city/street_lamps.h"

#include "content/art/props/street_furniture.h"
#include "engine/core/find.h"
#include "engine/render/mesh_renderer.h"
#include "world/city_night.h"

namespace vandrel {
namespace {

constexpr float kPoolRadius = 6, kPoolLift = 0.07f, kBeamRadius = 2.6f, kPoolDrawDistance = 100;
constexpr Color kLight = Lerp(Palette::Gold, Palette::Butter, 0.3f);

/// Painted light: a town full of real ones would cost far too much. It is not part of the lamp, or it would break into
/// pieces with it.
class LampLight : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;
  Ref<Object> lamp;

  Bounds WorldBounds() const override { return lamp && lamp->IsActive() ? MeshRenderer::WorldBounds() : Bounds(); }
};

/// A disc on the ground and a faint cone above it, both fading outward from the bulb.
Mesh LightMesh() {
  constexpr int kSides = 10;
  Model model;
  model.Lathe(kZero, {{kPoolRadius, kPoolLift}, {kPoolRadius / 2, kPoolLift}, {0, kPoolLift}}, kLight, kSides);
  model.Lathe(kZero, {{kBeamRadius, 0}, {0.25f, kStreetLampBulb.y}}, kLight, kSides);
  Mesh mesh = model.Build();
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 at = mesh.positions[i];
    const float inward = 1 - Length(Flat(at)) / kPoolRadius;
    mesh.colors[i].a = at.y == kPoolLift ? std::pow(inward, 1.5f) * 0.6f : at.y / kStreetLampBulb.y * 0.2f;
  }
  return mesh;
}

std::shared_ptr<Material> LightMaterial() {
  auto material = Material::Unlit(kWhite, Blend::Additive);
  material->doubleSided = false;
  return material;
}

}  // namespace

void PutStreetLamp(Plot& plot, Vec2 place, float yaw) {
  Object& lamp = plot.Put(StreetLamp(), place, yaw);
  const Ref<CityNight> night = Find<CityNight>();
  if (!night) return;
  auto& light =
      night->nightLight->AddChild("Lamplight", lamp.TransformPoint(Flat(kStreetLampBulb)))
          .Add<LampLight>(Shared<Mesh>("City/Lamplight", LightMesh), Shared<Material>("City/Lamplight", LightMaterial));
  light.lamp = lamp;
  light.drawDistance = kPoolDrawDistance;
}

}  // namespace vandrel
