/*
 * Sets up the particle layers and the light that make up an effect, as presets that build on one
 * another. Burst makes a child object with a one-time emission; Sparks, Stars, Ripple, Puffs and
 * Chips start from it and overwrite what differs. Shockwave refines Ripple, and Fireball and Smoke
 * refine Puffs, so a change to a base also reaches them in each field they do not set again.
 * Explosion combines several of the presets and scales them all from one size.
 */
#include "content/art/effects/particle_kit.h"

#include "combat/effects/effect_components.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/render/light.h"

namespace vandrel {

namespace Fx {
namespace {

// One ball with three smaller ones around it, 120 degrees apart. The normals are bent toward up: a
// sideways (1, 0, 0) becomes (0.5, 1, 0) before it is normalized, and as half a unit cannot cancel
// a whole one, the sum is never zero.
std::shared_ptr<Mesh> PuffMesh() {
  return Shared<Mesh>("Effects/Puff", [] {
    Model puff;
    puff.Ball(kZero, 0.42f, kWhite, 8);
    puff.Ball({0.3f, -0.08f, 0}, 0.27f, kWhite * 0.96f, 6).Repeat(3, Compose(kZero, AngleAxis(120, kUp)));
    Mesh mesh = puff.Build();
    // Lit almost evenly, or it would pass for a boulder.
    for (Vec3& normal : mesh.normals) normal = Normalized(normal * 0.5f + kUp);
    return mesh;
  });
}

std::shared_ptr<Mesh> ChipMesh() {
  return Shared<Mesh>("Effects/Chip", [] {
    Model chip;
    chip.Taper(kZero, {1, 0.55f, 0.7f}, {0.5f, 0.7f}, kWhite, {0.15f, 0});
    return chip.Build();
  });
}

Gradient FadeOut(float from) { return {{from, kWhite}, {1, kWhite.WithAlpha(0)}}; }
Gradient Shades(Color color) { return {{0, color}, {1, color * 0.82f}}; }
Curve ShrinkAway(float from) { return {{from, 1}, {1, 0}}; }

}  // namespace

ParticleSystem& Burst(Object& effect, std::string name, int count) {
  auto& layer = effect.AddChild(std::move(name)).Add<ParticleSystem>();
  layer.looping = false;
  layer.duration = 0.1f;
  layer.bursts = {{0, count}};
  layer.shape.kind = EmitterShape::Kind::Sphere;
  layer.shape.radius = 0.05f;
  return layer;
}

ParticleSystem& Continuous(ParticleSystem& layer, float rate) {
  layer.looping = true;
  layer.duration = 1;
  // Without this the opening burst would stay in place beside the steady rate.
  layer.bursts.clear();
  layer.rate = rate;
  return layer;
}

ParticleSystem& Flash(Object& effect, Color color, float size, Stamp stamp) {
  auto& flash = effect.Add<ParticleSystem>();
  flash.looping = false;
  flash.duration = 0.1f;
  flash.SetMaterial(StampMaterial(stamp, stamp == Stamp::Glow ? Blend::Additive : Blend::Alpha));
  flash.lifetime = 0.16f;
  flash.speed = 0;
  flash.size = 2 * size;
  flash.rotation = {0, 360};
  flash.startColor = {{0, color}};
  flash.sizeOverLife = {{0, 0.6f}, {0.3f, 1}};
  flash.colorOverLife = FadeOut(0.5f);
  return flash;
}

ParticleSystem& Sparks(Object& effect, Color color, float size, int count) {
  ParticleSystem& sparks = Burst(effect, "Sparks", count);
  sparks.SetMaterial(StampMaterial(Stamp::Disc));
  sparks.facing = ParticleSystem::Facing::Velocity;
  sparks.stretch = 0.035f;
  sparks.lifetime = {0.2f, 0.45f};
  // Lifetime and drag are the same at every size, so speed is what makes a bigger burst reach
  // farther. The streaks thicken only a little: 0.085 at size 1, 0.1 at size 2.
  sparks.speed = {4 * size, 10 * size};
  sparks.size = 0.07f + 0.015f * size;
  sparks.drag = 4;
  sparks.gravity = 0.8f;
  sparks.startColor = {{0, Palette::White}, {0.4f, color}};
  sparks.sizeOverLife = ShrinkAway(0.5f);
  return sparks;
}

ParticleSystem& Stars(Object& effect, Color color, float size, int count) {
  ParticleSystem& stars = Burst(effect, "Stars", count);
  stars.SetMaterial(StampMaterial(Stamp::Star));
  stars.lifetime = {0.35f, 0.6f};
  stars.speed = {5 * size, 9 * size};
  stars.size = {0.4f * size, 0.65f * size};
  stars.rotation = {0, 360};
  stars.spin = {-400, 400};
  stars.drag = 5;
  stars.startColor = {{0, Palette::White}, {0.3f, color}};
  stars.sizeOverLife = ShrinkAway(0.6f);
  return stars;
}

ParticleSystem& Ripple(Object& effect, Color color, float size) {
  ParticleSystem& ring = Burst(effect, "Ring", 1);
  ring.SetMaterial(StampMaterial(Stamp::Ring));
  ring.lifetime = 0.25f;
  ring.speed = 0;
  ring.size = 2 * size;
  ring.startColor = {{0, color}};
  // With no speed, the ring spreads only through this curve, from 0.15 of its full width to all of
  // it: 0.6 to 4 metres at size 2.
  ring.sizeOverLife = {{0, 0.15f, 0, 2.2f}, {1, 1}};
  ring.colorOverLife = FadeOut(0.3f);
  return ring;
}

ParticleSystem& Shockwave(Object& effect, Color color, float size) {
  ParticleSystem& wave = Ripple(effect, color, size);
  wave.object.SetLocalPosition(kUp * 0.15f);
  wave.facing = ParticleSystem::Facing::Up;
  wave.lifetime = 0.45f;
  return wave;
}

ParticleSystem& Puffs(Object& effect, Color color, float size, int count) {
  ParticleSystem& puffs = Burst(effect, "Puffs", count);
  puffs.mesh = PuffMesh();
  puffs.shape.radius = 0.3f * size;
  puffs.lifetime = {0.4f, 0.8f};
  puffs.speed = {1.5f * size, 4 * size};
  puffs.size = {0.35f * size, 0.7f * size};
  puffs.rotation = {-25, 25};
  puffs.drag = 5;
  puffs.gravity = -0.2f;
  puffs.startColor = Shades(color);
  puffs.sizeOverLife = {{0, 0.4f, 0, 5}, {0.25f, 1}, {1, 0, -2, 0}};
  return puffs;
}

ParticleSystem& Fireball(Object& effect, float size, int count, Color color) {
  ParticleSystem& fire = Puffs(effect, kWhite, size, count);
  fire.object.SetName("Fire");
  fire.SetMaterial(Shared<Material>("Materials/Fire", [] { return Material::Unlit(); }));
  // Stays near white, at most 45 percent of the way to `color`, because colorOverLife tells the
  // course of the burning and a strong tint here would stain each of its steps.
  fire.startColor = {{0, kWhite}, {1, Lerp(kWhite, color, 0.45f)}};
  fire.lifetime = {0.3f, 0.75f};
  fire.gravity = -0.4f * size;
  // Orange passes through yellow, and another colour through a paler form of itself: at 0.15 the
  // fire is 80 percent of the way to that second colour.
  fire.colorOverLife = {{0, Palette::White},
                        {0.15f, Lerp(color, color == Palette::Orange ? Palette::Yellow : Palette::White, 0.8f)},
                        {0.45f, color},
                        {0.7f, Lerp(color, Palette::Maroon, 0.6f)},
                        {1, Palette::Charcoal}};
  return fire;
}

ParticleSystem& Smoke(Object& effect, float size, int count) {
  ParticleSystem& smoke = Puffs(effect, Palette::Asphalt, 0.8f * size, count);
  smoke.object.SetName("Smoke");
  // Starts while a fireball's puffs, which live at least 0.3 seconds, are still burning, so that
  // the smoke emerges from the flames.
  smoke.startDelay = 0.15f;
  smoke.shape.kind = EmitterShape::Kind::Dome;
  smoke.lifetime = {0.8f, 1.5f};
  smoke.drag = 3.5f;
  smoke.gravity = -0.5f - 0.15f * size;
  return smoke;
}

ParticleSystem& Chips(Object& effect, Color color, float size, int count) {
  ParticleSystem& chips = Burst(effect, "Chips", count);
  chips.mesh = ChipMesh();
  chips.shape.kind = EmitterShape::Kind::Dome;
  // The square root keeps the bits from growing as fast as the effect: size 4 gives a scale of 2,
  // so chips of 0.16 to 0.44 at speeds of 6 to 16.
  const float scale = std::sqrt(size);
  chips.lifetime = {0.6f, 1.2f};
  chips.speed = {3 * scale, 8 * scale};
  chips.size = {0.08f * scale, 0.22f * scale};
  chips.rotation = {0, 360};
  chips.spin = {-600, 600};
  chips.gravity = 1.6f;
  chips.startColor = Shades(color);
  chips.sizeOverLife = ShrinkAway(0.7f);
  return chips;
}

void Glare(Object& effect, Color color, float range, float seconds) {
  // Raised in step with the range, 0.6 for a range of 4, so that the light falls on the ground
  // from above.
  Object& glare = effect.AddChild("Glare", kUp * (0.15f * range));
  auto& light = glare.Add<Light>();
  light.color = color;
  light.range = range;
  light.intensity = 2;
  glare.Add<LightTimer>().lifetime = seconds;
}

void Explosion(Object& effect, float size, Color color) {
  // Fire and sparks share this count and smoke gets half, rounded down: size 1 gives 9 and 4, size
  // 2 gives 12 and 6.
  const int count = 6 + RoundToInt(3 * size);
  Flash(effect, Lerp(color, Palette::Butter, 0.6f), 1.8f * size);
  Fireball(effect, size, count, color).object.SetLocalPosition(kUp * (0.25f * size));
  Smoke(effect, size, count / 2);
  Sparks(effect, Palette::Yellow, 1.2f * size, count);
  Shockwave(effect, Palette::Cream, 2 * size);
  Glare(effect, color, 4 * size);
}

}  // namespace Fx

}  // namespace vandrel
