/*
 * Turns live particles into quads or mesh instances for the draw list and works out the bounds
 * they fill. Submit applies the size and colour over life to a copy of each particle, so the
 * simulated ones keep their starting values, and only then asks for quad axes or a rotation.
 * Particles kept in local space are carried into the world here; the others are there already.
 */
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace vandrel {
namespace {

struct StockStamp {
  std::shared_ptr<Material> material = StampMaterial(Stamp::Glow);
};

float SizeNow(const ParticleSystem& system, const Particle& particle) {
  return particle.size * system.sizeOverLife.Evaluate(InverseLerp(0, particle.lifetime, particle.age));
}

/// Half the width and half the height of a particle's quad.
std::pair<Vec3, Vec3> QuadAxes(const ParticleSystem& system, const DrawList::Eye& eye, const Particle& particle) {
  // Expects the size as Submit leaves it, with the curve and scale applied.
  const float half = particle.size / 2;
  if (system.facing == ParticleSystem::Facing::Velocity && !IsZero(particle.velocity)) {
    const Vec3 along = Normalized(particle.velocity);
    // Size 0.2, speed 10 and stretch 0.05 give 0.1 + 0.25 = 0.35 either way from the centre.
    return {along * half + particle.velocity * (system.stretch / 2),
            Normalized(Cross(along, eye.position - particle.position)) * half};
  }
  const bool level = system.facing == ParticleSystem::Facing::Up;
  const Vec3 right = (level ? kRight : eye.right) * half, up = (level ? kForward : eye.up) * half;
  const float cosine = std::cos(particle.rotation * kDegToRad), sine = std::sin(particle.rotation * kDegToRad);
  return {right * cosine - up * sine, right * sine + up * cosine};
}

Quat MeshRotation(const ParticleSystem& system, const Particle& particle) {
  if (system.facing == ParticleSystem::Facing::Velocity) return LookRotation(particle.velocity);
  if (system.facing == ParticleSystem::Facing::Up) return AngleAxis(particle.rotation, kUp);
  // The particle's own seed gives the same axis each frame, so it turns steadily instead of
  // jumping about.
  return AngleAxis(particle.rotation, RandomSource(particle.randomSeed).OnUnitSphere());
}

}  // namespace

const std::shared_ptr<Material>& ParticleSystem::StockMaterial() const {
  return mesh ? Renderer::StockMaterial() : ProcessState<StockStamp>().material;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : particles) {
    const float drawnOut = facing == Facing::Velocity ? Length(particle.velocity) * stretch : 0;
    // 1.5 sizes across is 0.75 either way, enough for a turned quad, whose corners lie 0.707 sizes
    // out.
    bounds.Include(Bounds::Around(particle.position, Vec3(std::abs(SizeNow(*this, particle)) * 1.5f + drawnOut)));
  }
  return localSpace ? bounds.Transformed(object.LocalToWorld()) : bounds;
}

void ParticleSystem::Submit(DrawList& list) const {
  const Mat4 toWorld = localSpace ? object.LocalToWorld() : Mat4();
  // Spawn has already put the scale into particles kept in world space.
  const float scale = localSpace ? Scale() : 1;
  const Material& material = MaterialFor(0);
  for (Particle shown : particles) {
    shown.position = TransformPoint(toWorld, shown.position);
    shown.velocity = TransformVector(toWorld, shown.velocity);
    shown.size = SizeNow(*this, shown) * scale;
    shown.color = shown.color * colorOverLife.Evaluate(InverseLerp(0, shown.lifetime, shown.age)) * tint;
    if (mesh) {
      const Mat4 placing = Compose(shown.position, MeshRotation(*this, shown), Vec3(shown.size));
      list.AddInstance(mesh, mesh, 0, material, placing, shown.color);
    } else {
      const auto [right, up] = QuadAxes(*this, list.eye, shown);
      list.AddQuad(shown.position, right, up, shown.color, material);
    }
  }
}

}  // namespace vandrel
