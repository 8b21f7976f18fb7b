/*
 * Shows a building or a smaller thing breaking up, and leaves rubble behind. The two Play
 * functions open to callers hand a recipe to the local Play, which places the effect and has it
 * removed after a fixed time. Narrow things just throw chips, while wide ones add dust and blasts
 * sized from their bounds. Rubble is a lasting object of its own, made by stretching and tinting
 * one shared mesh.
 */
#include "content/art/effects/collapse.h"

#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

// Must outlast the slowest layer. Dust can start as late as 1.4 s and live for 1.7 s, which makes
// 3.1 s.
constexpr float kEffectSeconds = 4;
/// Anything wider than this, in metres, falls in a cloud.
constexpr float kBuildingWidth = 5;
constexpr float kRubbleWidth = 10;

void Play(const char* name, Vec3 position, Quat rotation, const ObjectRecipe& build) {
  Template(name, build).Instantiate({position, rotation}).DestroyAfter(kEffectSeconds);
}

/// Makes a layer start anywhere within a box that stands on the ground.
ParticleSystem& Throughout(ParticleSystem& layer, Vec3 size) {
  // Lifts the box by half its height, because it is centred on the layer.
  layer.object.SetLocalPosition(kUp * (size.y / 2));
  // The rotation tips the emitter's z axis upright, so the height goes in third place. Passing
  // `size` as it is would lay the box on its side.
  layer.shape = {.kind = EmitterShape::Kind::Box, .size = {size.x, size.z, size.y}, .rotation = Euler(-90, 0, 0)};
  return layer;
}

/// Rolls out along the ground, in waves as the floors come down.
void DustSkirt(Object& effect, Vec3 size) {
  const float radius = Max(size.x, size.z) / 2;
  const int count = 8 + RoundToInt(1.5f * radius);
  ParticleSystem& dust = Fx::Puffs(effect, Palette::White, 2 + 0.2f * radius, count);
  dust.object.SetLocalPosition(kUp * 0.3f);
  dust.shape = {.kind = EmitterShape::Kind::Ring, .radius = 0.7f * radius};
  dust.duration = 1.5f;
  // Adds a wave every half second for as long as the fall lasts, taken as a second per 15 m. At 30
  // m the limit is the 1.5 s duration, giving waves at 0.4, 0.9 and 1.4 s; at 6 m or less there
  // are none.
  for (float time = 0.4f; time < Min(size.y / 15, dust.duration); time += 0.5f)
    dust.bursts.push_back({time, count / 2});
  dust.lifetime = {0.9f, 1.7f};
  dust.speed = {2, 6};
  dust.drag = 2.2f;
  dust.gravity = -0.12f;
}

/// Blasts that run up through the floors.
void Blasts(Object& effect, Vec3 size) {
  // The count of 0 leaves out the opening burst, and the rate below feeds the fire instead: at 30
  // m, 59 a second for 0.45 s, or about 26 flames.
  ParticleSystem& fire = Throughout(Fx::Fireball(effect, 3 + 0.25f * size.x, 0), size * Vec3(1, 0.8f, 1));
  fire.speed = {1, 4};
  fire.duration = 0.45f;
  fire.rate = 14 + size.y * 1.5f;
  ParticleSystem& smoke = Throughout(Fx::Smoke(effect, 3 + 0.25f * size.x, 6 + RoundToInt(size.y / 3)), size * 0.7f);
  smoke.speed = {1, 4};
  smoke.lifetime = {1.4f, 2.6f};
}

/// `kRubbleWidth` square, in white for tinting.
Mesh RubbleMesh() {
  // The fixed seed gives the same heap on each build. An added or removed draw changes everything
  // drawn after it.
  RandomSource random(7);
  Model rubble;
  rubble.Taper(kUp * 0.04f, {kRubbleWidth, 0.08f, kRubbleWidth}, Vec2(0.96f), kWhite * 0.55f);
  for (int i = 0; i < 46; ++i) {
    const Vec3 at = Vec3(random.Range(-1, 1), 0, random.Range(-1, 1)) * (0.46f * kRubbleWidth);
    const float size = random.Range(0.3f, 0.9f);
    rubble.Taper(at + kUp * 0.1f, Vec3(1.2f, 0.5f, 0.8f) * size, Vec2(0.7f), kWhite * random.Range(0.65f, 1))
        .Turn({random.Range(-25, 25), random.Range(0, 180), random.Range(-25, 25)});
  }
  // Broken wall stumps at three corners; the missing half turn leaves the fourth open.
  for (const float turn : {0, 90, 270}) {
    const float height = random.Range(0.5f, 0.9f), corner = 0.47f * kRubbleWidth;
    rubble
        .Extrude({-corner, 0, corner}, {{0, 0}, {0, height}, {0.5f, height}, {0.8f, 0.35f}, {1.4f, 0.3f}, {1.9f, 0}},
                 0.25f, kWhite)
        .Turn({0, turn, 0}, kZero);
  }
  return rubble.Build();
}

}  // namespace

void PlayCollapse(const Object& site, Vec3 size, Color color) {
  Play("Collapse", site.Position(), site.Rotation(), [=](Object& effect) {
    const float extent = Length(size);
    ParticleSystem& chips = Fx::Chips(effect, color, 0.4f * extent, std::min(8 + RoundToInt(2 * extent), 60));
    // Judged by the narrower side, so a long thin wall also counts as small and gets chips alone.
    if (Min(size.x, size.z) < kBuildingWidth) {
      chips.object.SetLocalPosition(kUp * (size.y / 2));
      return;
    }
    chips.object.SetLocalPosition(kUp * Min(size.y / 2, 6));
    chips.shape.radius = size.x / 2;
    chips.lifetime = {1.2f, 2.4f};
    DustSkirt(effect, size);
    Blasts(effect, size);
  });
}

void PlayChipping(Vec3 point, Color color) {
  Play("Chipping", point, {}, [=](Object& effect) { Fx::Chips(effect, color, 0.9f, 6); });
}

void LeaveRubble(const Object& site, Vec3 size, Color color) {
  Object& rubble = Object::Create("Rubble");
  // The height isn't scaled, so a large ruin stays as low as a small one. A site of 12 by 10 m
  // gives 1.2, 1, 1.
  rubble.SetLocal(site.Position(), site.Rotation(), {size.x / kRubbleWidth, 1, size.z / kRubbleWidth});
  auto& renderer = rubble.Add<MeshRenderer>(Shared<Mesh>("Effects/Rubble", RubbleMesh));
  renderer.tint = Lerp(color, Palette::Concrete, 0.35f);
  renderer.castShadows = false;
}

}  // namespace vandrel
