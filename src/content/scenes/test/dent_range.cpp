#include "content/art/effects/particle_kit.h"
#include "content/art/props/street_furniture.h"
#include "content/art/props/yard_props.h"
#include "content/scenes/city/ground.h"
#include "content/scenes/city/wreckable.h"
#include "content/scenes/test/yard.h"
#include "content/screens/kit/kit.h"
#include "content/vehicles/assembly.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "player/equipment/projectile_effect_script.h"
#include "vehicles/deformation/mesh_deformer.h"
#include "vehicles/deformation/playershoot.h"

namespace vandrel {

namespace {

constexpr char kSparkTrail[] = "Spark Trail", kSmokeTrail[] = "Smoke Trail";

/// A puff of smoke and a glare at the mouth of the gun.
void CannonFlash(Object& flash) {
  Fx::Flash(flash, Glow(Palette::Butter), 0.5f).bursts = {{0, 1}};
  ParticleSystem& smoke = Fx::Puffs(flash, Palette::White, 0.08f, 6);
  smoke.shape.kind = EmitterShape::Kind::Cone;
  smoke.speed = {1, 2.5f};
}

/// Sparks and smoke that come out only as the ball moves, so that what it leaves behind at the burst stops there.
void CannonballTrail(Object& trail) {
  ParticleSystem& sparks = Fx::Continuous(Fx::Sparks(trail, Glow(Palette::Orange), 0.2f, 0), 0);
  sparks.object.SetName(kSparkTrail);
  sparks.ratePerMetre = 6;
  sparks.gravity = 0.3f;
  ParticleSystem& smoke = Fx::Continuous(Fx::Puffs(trail, Palette::Concrete, 0.12f, 0), 0);
  smoke.object.SetName(kSmokeTrail);
  smoke.ratePerMetre = 4;
  smoke.lifetime = {0.8f, 1.2f};
}

/// Where the ball strikes: a glare, a spray of sparks and a cloud of grit, with a bang.
void CannonballBurst(Object& burst) {
  Fx::Flash(burst, Glow(Palette::Gold), 0.9f).bursts = {{0, 1}};
  Fx::Sparks(burst, Glow(Palette::Orange), 0.8f, 24);
  Fx::Puffs(burst, Palette::Concrete, 0.5f, 10);
  auto& bang = burst.Add<AudioSource>();
  bang.clip = AudioClip::At("Audio/Hits/HeavyImpact");
  bang.playOnAwake = true;
  bang.spatialBlend = 1;
}

void Cannonball(Object& ball) {
  constexpr float kRadius = 0.15f;
  ball.Add<RigidBody>();
  ball.Add<SphereCollider>(kRadius);
  ball.Add<Bullet>();
  ball.Add<MeshRenderer>(Shared<Mesh>("Test/Cannonball", [] {
    Model model;
    model.Ball(kZero, kRadius, Palette::Charcoal);
    return model.Build();
  }));
  // It flashes as it leaves the gun, trails sparks, and bursts where it first strikes.
  auto& effect = ball.Add<ProjectileEffectScript>();
  effect.impactWaitTime = 0.05f;
  // Before the range clears it away.
  effect.lifeTime = 2.5f;
  effect.muzzleParticle = Template::At("Prefabs/Range/Cannon Flash");
  effect.projectileParticle = Template::At("Prefabs/Range/Cannonball Trail");
  effect.impactParticle = Template::At("Prefabs/Range/Cannonball Burst");
  effect.trailParticles = {kSparkTrail, kSmokeTrail};
}

const TemplateRecipe kRangeShot[] = {
    {"Prefabs/Range/Cannon Flash", CannonFlash},
    {"Prefabs/Range/Cannonball Trail", CannonballTrail},
    {"Prefabs/Range/Cannonball Burst", CannonballBurst},
    {"Prefabs/Range/Cannonball", Cannonball},
};

/// A concrete apron on the lawn, a brick backstop behind the target with sandbags at its foot, barriers down both
/// sides and a painted firing line.
void AddRange(Scene& scene) {
  using namespace Palette;
  AddLawn(scene, -0.02f);
  Object& floor = AddBlock(scene, "Floor", kDown, {60, 1, 60});
  floor.Get<MeshRenderer>()->mesh = Shared<Mesh>("Test/Range floor", [] {
    Model model;
    model.Box(kUp * 0.5f, {60, 0.99f, 60}, Concrete);
    Tiles(model, {{-9, -6}, {9, 16}}, 1.005f, 2, Lerp(Concrete, Cream, 0.3f), Concrete);
    Patch(model, {{-9, 0.8f}, {9, 1.1f}}, 1.01f, Gold);
    for (const float x : {-3.f, 3.f}) Patch(model, {{x - 0.06f, 1.1f}, {x + 0.06f, 16}}, 1.01f, White);
    return model.Build();
  });
  floor.Get<MeshRenderer>()->tint = kWhite;
  floor.Get<MeshRenderer>()->castShadows = false;

  Object& props = scene.Create("Range");
  Object& backstop = AddBlock(scene, "Backstop", {0, 0, 15}, {18, 6, 1.2f});
  backstop.Get<MeshRenderer>()->tint = Brick;
  for (int bag = 0; bag < 10; ++bag) PlaceFixture(props, *HayBale(), {-8 + bag * 1.8f, 0, 13.6f}, 90);
  for (const float x : {-9.f, 9.f}) {
    for (float z = -2; z < 14; z += 2.2f) PlaceFixture(props, *RoadBarrier(), {x, 0, z}, 90);
  }
  PlaceFixture(props, *StreetLamp(), {-7, 0, 2}, 90);
  PlaceFixture(props, *TrafficCone(), {2.5f, 0, 1.5f});
  PlaceFixture(props, *Crate(), {-5.5f, 0, 0.5f}, 20);
}

const SceneRecipe kDentRange("Test/Dent Range", [](Scene& scene) {
  AddRange(scene);

  Object& target = scene.Create("Target", {0, 1.5f, 5});
  Model cube;
  cube.Box(kZero, Vec3(3), Palette::Slate);
  // A painted target on the face toward the shooter, part of the skin that dents.
  constexpr float kRings[] = {2.6f, 2, 1.4f, 0.8f, 0.3f};
  for (int ring = 0; ring < std::ssize(kRings); ++ring) {
    cube.Panel({0, 0, -1.504f - 0.004f * ring}, Vec2(kRings[ring]), kBack, ring % 2 ? Palette::Red : Palette::White);
  }
  target.Add<BoxCollider>(Vec3(3));
  auto& dents = target.Add<MeshDeformer>();
  dents.overrideMeshFilter = target.Add<MeshRenderer>(std::make_shared<Mesh>(Subdivided(cube.Build(), 0.2f)));
  dents.UsePreCalulatedThreading = dents.UseRuntimeThreading = true;

  Object& eye = scene.Create("Shooter", kUp * 1.7f);
  eye.Add<Camera>();
  auto& shooter = eye.Add<Playershoot>();
  shooter.bulletTemplate = Template::At("Prefabs/Range/Cannonball");
  shooter.shotPowerText = AddLabel(AddScreen(scene.Create("Screen")), Verbatim(""),
                                   Place::At(Anchor::Bottom, {0, 20}, {500, 50}), {.overGame = true});
});

}  // namespace

}  // namespace vandrel
