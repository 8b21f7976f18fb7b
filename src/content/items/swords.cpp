/*
 * Builds the two swords that can be picked up, their meshes and their templates. Both meshes lie
 * along +z with the grip at the origin, and the collider and the glint are measured from the same
 * constants, so a change of length carries through. Each template calls `AddBlade` first, because
 * `MakeGrabbable` needs the body that it adds.
 */
#include "content/items/swords.h"

#include "content/art/model.h"
#include "content/items/grabbables.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

constexpr float kPommel = -0.2f, kGuard = 0.1f;

Mesh KatanaMesh() {
  Model model;
  model.Tube(kForward * kPommel, kForward * kGuard, 0.028f, 0.028f, Palette::Black);
  // Four red wraps, the last from 0.035 to 0.065, short of the guard at 0.1.
  model.Tube(kForward * -0.16f, kForward * -0.13f, 0.032f, 0.032f, Palette::Red).Repeat(4, kForward * 0.065f);
  model.Ball(kForward * kPommel, 0.034f, Palette::Gold, 6);
  model.Tube(kForward * kGuard, kForward * (kGuard + 0.02f), 0.08f, 0.08f, Palette::Gold, 8);
  // Pairs of distance along the blade and height: out along the lower edge to the tip, then back
  // along the upper one.
  const std::vector<Vec2> blade = {{kGuard, -0.035f},     {0.55f, -0.025f}, {0.95f, 0.015f}, {1.22f, 0.07f},
                                   {kSwordLength, 0.15f}, {0.94f, 0.085f},  {0.55f, 0.045f}, {kGuard, 0.035f}};
  // Only faces that look downwards glow, which is the cutting edge. The flat sides have a normal
  // along x and keep the slate.
  model.Profile(kZero, blade, 0.02f, Palette::Slate * 1.25f).Paint(Glow(Palette::White), [](Vec3, Vec3 normal) {
    return normal.y < -0.3f;
  });
  return model.Build();
}

Mesh LightsaberMesh() {
  Model model;
  model.Tube(kForward * kPommel, kForward * kGuard, 0.034f, 0.034f, Palette::Silver, 8);
  model.Tube(kForward * -0.17f, kForward * -0.14f, 0.04f, 0.04f, Palette::Charcoal, 8).Repeat(3, kForward * 0.06f);
  model.Tube(kForward * 0.05f, kForward * 0.13f, 0.036f, 0.06f, Palette::Gold, 8);
  // Starts at 0.1, inside the flared mouth that ends at 0.13, so no gap shows between hilt and
  // light.
  model.Tube(kForward * kGuard, kForward * (kSwordLength - 0.08f), 0.042f, 0.042f, Glow(Palette::Cyan), 8);
  model.Tube(kForward * (kSwordLength - 0.08f), kForward * kSwordLength, 0.042f, 0, Glow(Palette::Ice), 8);
  return model.Build();
}

/// Sparkles along a blade, which show it from afar.
Object& AddGlint(Object& parent, Color color) {
  // Centred at 0.65 and as long as the sword, so the stars run from grip to tip.
  Object& glint = parent.AddChild("Glint", kForward * kSwordLength / 2);
  auto& stars = glint.Add<ParticleSystem>();
  stars.SetMaterial(StampMaterial(Stamp::Star, Blend::Additive));
  stars.rate = 9;
  stars.shape = {.kind = EmitterShape::Kind::Box, .size = {0.15f, 0.15f, kSwordLength}};
  stars.lifetime = 0.7f;
  stars.speed = 0;
  stars.gravity = -0.08f;
  stars.size = {0.25f, 0.5f};
  stars.sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}};
  stars.startColor = {{0, color}, {1, kWhite}};
  return glint;
}

/// Gives `sword` its body, and answers the child that shows it.
Object& AddBlade(Object& sword, GrabType type) {
  sword.SetLayer(Layer::Debris);
  sword.Add<RigidBody>().angularDrag = 2;
  // From pommel to tip: 1.5 long about a centre at 0.55, which covers -0.2 to 1.3.
  sword.Add<BoxCollider>(Vec3(0.1f, 0.12f, kSwordLength - kPommel), kForward * (kSwordLength + kPommel) / 2);
  Object& blade = sword.AddChild("Blade");
  blade.Add<MeshRenderer>(SwordMesh(type));
  return blade;
}

const TemplateRecipe kKatana(kKatanaPath, [](Object& sword) {
  Object& blade = AddBlade(sword, GrabType::Katana);
  auto& katana = MakeGrabbable<Katana>(*sword.Get<RigidBody>(), 1);
  katana.katana = blade;
  // Beside the blade, not under it, so that either can be hidden without the other.
  katana.effect = AddGlint(sword, Palette::Yellow);
});

const TemplateRecipe kLightsaber(kLightsaberPath, [](Object& sword) {
  Object& blade = AddBlade(sword, GrabType::Lightsaber);
  // Under the blade, so it goes wherever the blade goes and is hidden with it.
  AddGlint(blade, Palette::Cyan);
  auto& saber = MakeGrabbable<Lightsaber>(*sword.Get<RigidBody>(), 1);
  saber.light = blade;
  // `MakeGrabbable` has already set `GrabTarget`.
  saber.rigidbody = saber.GrabTarget;
});

}  // namespace

std::shared_ptr<Mesh> SwordMesh(GrabType type) {
  // Any type but `Katana` gets the lightsaber.
  return type == GrabType::Katana ? Shared<Mesh>(kKatanaPath, KatanaMesh)
                                  : Shared<Mesh>(kLightsaberPath, LightsaberMesh);
}

}  // namespace vandrel
