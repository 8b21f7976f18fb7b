/*
 * Registers the templates of everything that is fired or thrown, one row of the table at the end
 * to each. A row pairs a name with a recipe, which dresses an empty object when the template is
 * built. Bullets get a mesh and a trail; thrown things also go through `MakeThrown` for a body and
 * a solid collider. Meshes are shared by key through `Show`, so the key has to tell apart any two
 * shapes that differ.
 */
#include "combat/projectiles/sushi_bomb.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace vandrel {
namespace {

using namespace Palette;

// A pooled object keeps only its mesh, particles and body, so trails and colliders go on children. Bullets fly along
// their up axis.

struct ProjectileRecipe : TemplateRecipe {
  // The row's name becomes part of the path: "Shot1" is found at
  // "Prefabs/Projectiles/Shot1_Prefab". Renaming a row therefore moves its template.
  ProjectileRecipe(const std::string& name, ObjectRecipe recipe)
      : TemplateRecipe("Prefabs/Projectiles/" + name + "_Prefab", recipe) {}
};

void Show(Object& shot, const std::string& key, const std::function<void(Model&)>& build) {
  const auto mesh = Shared<Mesh>("Projectiles/" + key, [&] {
    Model model;
    build(model);
    return model.Build();
  });
  shot.Add<MeshRenderer>(mesh).castShadows = false;
}

void AddTrail(Object& shot, Color color, float width, float seconds) {
  auto& trail = shot.AddChild("Trail").Add<TrailRenderer>();
  trail.SetMaterial(StampMaterial(Stamp::Streak));
  trail.time = seconds;
  trail.spacing = 0.5f;
  trail.startWidth = width;
  // Both ends have the same hue and only the alpha falls, so the streak fades without changing
  // colour.
  trail.color = {{0, color}, {1, color.WithAlpha(0)}};
}

/// A glowing drop of that radius and length, with a streak behind it.
ObjectRecipe Tracer(Color color, float radius, float length) {
  return [=](Object& shot) {
    // The key leaves out the colour, because the mesh is white and the tint colours each renderer.
    // "DefaultBullet" and "SMG02" thus share one mesh, being both 0.05 by 0.7.
    Show(shot, fmt::format("Tracer {} {}", radius, length), [=](Model& model) {
      // Pairs of radius and height, from the tail to the nose at the origin. For 0.05 by 0.7 the
      // tail is at -0.7 and the widest point at -0.075. The length must exceed 1.5 radii, or the
      // outline would fold back on itself.
      model.Lathe(kZero, {{0, -length}, {radius, -1.5f * radius}, {0.7f * radius, -0.4f * radius}, {0, 0}},
                  Glow(kWhite), 6);
    });
    shot.Get<MeshRenderer>()->tint = Lerp(color, White, 0.35f);
    AddTrail(shot, color, 3 * radius, 0.12f);
  };
}

/// The antlers' charged shot: a white-hot ball in a lavender glow that sheds stars as it flies. It is round from every
/// side, for it mostly flies straight away from the camera.
void ChargedShot(Object& shot) {
  constexpr int kSmooth = 16;
  Show(shot, "Charged Core", [](Model& model) { model.Ball(kZero, 0.3f, Glow(kWhite), kSmooth); });
  shot.Get<MeshRenderer>()->tint = Lerp(Lavender, White, 0.45f);
  // A soft glow that goes with it.
  auto& halo = shot.AddChild("Halo").Add<ParticleSystem>();
  halo.SetMaterial(StampMaterial(Stamp::Glow, Blend::Additive));
  // The glow's particles move with the ball instead of being left behind. At 40 a second and 0.12
  // seconds each, about five overlap at any time, which keeps the glow steady.
  halo.localSpace = true;
  halo.rate = 40;
  halo.lifetime = 0.12f;
  halo.speed = 0;
  halo.size = {1.5f, 1.8f};
  halo.startColor = {{0, Lavender}, {1, Purple}};
  auto& stars = shot.AddChild("Stars").Add<ParticleSystem>();
  stars.SetMaterial(StampMaterial(Stamp::Star, Blend::Additive));
  // Counted by distance, so the stars are as dense behind a fast shot as behind a slow one: 20
  // metres shed about 50.
  stars.ratePerMetre = 2.5f;
  stars.shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.45f};
  stars.lifetime = {0.25f, 0.45f};
  stars.speed = {0.5f, 1.5f};
  stars.size = {0.18f, 0.4f};
  stars.rotation = {0, 360};
  stars.startColor = {{0, kWhite}, {1, Lavender}};
  AddTrail(shot, Lavender, 0.9f, 0.15f);
}

void Carrot(Object& shot) {
  Show(shot, "Carrot", [](Model& model) {
    // The tip is at the origin and the thick end behind it, since the shot flies along its up
    // axis. The leaves trail from -0.58 to -0.88.
    model.Lathe(kZero, {{0.06f, -0.6f}, {0.12f, -0.52f}, {0.09f, -0.25f}, {0.01f, 0}}, Orange, 6);
    model.Tube({0, -0.58f, 0}, {0.1f, -0.88f, 0}, 0.02f, 0.05f, Green, 4)
        .Repeat(3, Compose(kZero, AngleAxis(120, kUp)));
  });
  AddTrail(shot, Coral, 0.22f, 0.2f);
}

// Gives a thrown thing its physics. The body sits on the shot itself, the collider on a child. The
// collider is a box of side 2 * `radius`, 0.32 for the grenade, whose flat sides keep it from
// rolling on like a ball.
void MakeThrown(Object& shot, float radius, Color trailColor) {
  shot.Add<RigidBody>().drag = 0.15f;
  Object& solid = shot.AddChild("Collider");
  solid.SetLayer(Layer::Debris);
  solid.Add<BoxCollider>(Vec3(2 * radius)).SetSurface({.friction = 1.5f, .bounce = 0.3f});
  AddTrail(shot, trailColor, 1.4f * radius, 0.35f);
}

void HandGrenade(Object& shot) {
  Show(shot, "Grenade", [](Model& model) {
    model.Ball(kZero, {0.16f, 0.2f, 0.16f}, Olive).Mottle(0.15f);
    model.Tube(kUp * 0.17f, kUp * 0.27f, 0.06f, 0.06f, Grey);
    model.Box({0.13f, 0.14f, 0}, {0.04f, 0.3f, 0.06f}, Silver).Turn({0, 0, 28});
    model.Ring({-0.1f, 0.25f, 0}, 0.06f, 0.012f, Gold, 6).Turn({90, 0, 0});
  });
  MakeThrown(shot, 0.16f, White);
}

void LauncherShell(Object& shot) {
  Show(shot, "Shell", [](Model& model) {
    model.Ball(kZero, 0.2f, Charcoal);
    model.Ring(kZero, 0.19f, 0.05f, Glow(Cyan), 8);
  });
  MakeThrown(shot, 0.18f, Cyan);
}

/// Each throw picks one of the effect table's sushi meshes for it.
void Sushi(Object& shot) {
  // A first look, which the randomizer can replace. The renderer must be added before the
  // randomizer is pointed at it.
  shot.Add<MeshRenderer>(Resources::Load<Mesh>("Meshes/Sushi/Salmon")).castShadows = false;
  shot.Add<SushiMeshRandomizer>().meshFilter = shot.Get<MeshRenderer>();
  MakeThrown(shot, 0.15f, Pink);
}

const ProjectileRecipe kProjectiles[] = {
    {"DefaultBullet", Tracer(Gold, 0.05f, 0.7f)},
    {"Revolver", Tracer(Orange, 0.08f, 0.9f)},
    {"P01", Tracer(Magenta, 0.2f, 0.5f)},
    {"SMG02", Tracer(Cyan, 0.05f, 0.7f)},
    {"DMR01", Tracer(Sky, 0.07f, 2.2f)},
    {"GAT01", Tracer(Coral, 0.06f, 0.8f)},
    {"EG01", Tracer(Lime, 0.14f, 0.9f)},
    {"Shot1", Tracer(Cyan, 0.16f, 1.6f)},
    {"Shot2", ChargedShot},
    {"FishWater", Tracer(Sky, 0.11f, 0.5f)},
    {"RabbitGun", Carrot},
    {"Grenade", HandGrenade},
    {"GLA01", LauncherShell},
    {"SushiBomb", Sushi},
};

}  // namespace
}  // namespace vandrel
