/*
 * Builds smoke, spray and fire from one shared kind of puff. A common helper creates the particle
 * system as a child of the source and sets the defaults, then each effect overrides what differs,
 * so those settings must follow the helper's call. Flames also add a small smoke plume and a
 * light.
 */
#include "content/scenes/city/plumes.h"

#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"

namespace vandrel {
namespace {

constexpr float kSmallPlumeDrawDistance = 90;

/// Faceted balls that rise from `source`.
ParticleSystem& AddPuffs(Object& source, const char* name, Vec3 localPosition) {
  auto& puffs = source.AddChild(name, localPosition, Euler(-90, 0, 0)).Add<ParticleSystem>();
  // One white ball, 1 across, serves each plume, so a particle's size is its width and its colour
  // comes from the system.
  puffs.mesh = Shared<Mesh>("City/Puff", [] {
    Model puff;
    puff.Ball(kZero, 0.5f, kWhite, 6);
    return puff.Build();
  });
  puffs.rotation = {0, 360};
  puffs.shape.angle = 12;
  // Puffs swell to 1.3 times their size by mid-life and shrink to nothing, so none vanishes
  // abruptly.
  puffs.sizeOverLife = {{0, 0.4f}, {0.5f, 1.3f}, {1, 0}};
  puffs.drawDistance = kSmallPlumeDrawDistance;
  return puffs;
}

}  // namespace

void AddSmoke(Object& source, Vec3 localPosition, float size) {
  ParticleSystem& smoke = AddPuffs(source, "Smoke", localPosition);
  smoke.rate = 2.2f;
  smoke.lifetime = {3.5f, 5};
  smoke.size = {size * 0.8f, size * 1.3f};
  // Bigger plumes rise faster: size 1 gives 0.9 to 1.3, size 0.4 gives 0.6 to 0.88.
  smoke.speed = {size * 0.5f + 0.4f, size * 0.7f + 0.6f};
  smoke.spin = {-30, 30};
  smoke.shape.radius = size * 0.3f;
  // Brighter than white, or its shaded side would look sooty.
  smoke.startColor = {{0, kWhite * 1.3f}, {1, kWhite * 1.15f}};
  // Size 3 is drawn out to 270, while sizes below 1 keep the default 90.
  smoke.drawDistance *= Max(size, 1);
}

void AddSpray(Object& source, Vec3 localPosition) {
  ParticleSystem& spray = AddPuffs(source, "Spray", localPosition);
  spray.rate = 36;
  spray.lifetime = 1.35f;
  spray.size = {0.14f, 0.3f};
  spray.speed = {4.4f, 5.2f};
  spray.gravity = 1;
  spray.shape.angle = 24;
  spray.sizeOverLife = {{0, 1.3f}, {1, 0.6f}};
  spray.startColor = {{0, Palette::White}, {1, Palette::Cyan}};
}

void AddFlames(Object& source, Vec3 localPosition) {
  ParticleSystem& flames = AddPuffs(source, "Flames", localPosition);
  flames.SetMaterial(Shared<Material>("City/Flame", [] { return Material::Unlit(); }));
  flames.rate = 28;
  flames.lifetime = {0.5f, 0.8f};
  flames.size = {0.35f, 0.6f};
  flames.speed = {1.2f, 2};
  flames.shape.radius = 0.25f;
  flames.sizeOverLife = {{0, 1}, {1, 0}};
  flames.colorOverLife = {{0, Palette::Yellow}, {0.4f, Palette::Orange}, {1, Palette::Red}};
  // The smoke starts above the fire, not inside it.
  AddSmoke(source, localPosition + kUp * 1.2f, 0.4f);

  auto& glow = source.AddChild("Firelight", localPosition + kUp).Add<Light>();
  glow.color = Palette::Orange;
  glow.intensity = 0.9f;
  glow.range = 9;
}

}  // namespace vandrel
