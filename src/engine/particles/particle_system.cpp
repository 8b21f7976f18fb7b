/*
 * Moves particles and emits new ones for the systems that need it. A system enters the
 * ParticleStepper's list through KeepStepped and is put back after each step for as long as it
 * plays or has particles. Step moves the old particles before EmitOverTime adds new ones, which
 * therefore start at age zero. Collide only collects the objects struck, and Move tells them
 * afterwards. A system whose component alone is disabled carries on unseen.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/phase.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace vandrel {
namespace {

/// How close a particle comes to a collider, and the share of its speed along the surface that a bounce leaves it.
constexpr float kSkin = 0.02f, kSlide = 0.8f;
// A looping system with a duration of zero would otherwise never get out of the laps in
// EmitOverTime.
constexpr float kShortestDuration = 0.01f;

/// A starting place and direction.
Ray Sample(const EmitterShape& shape) {
  RandomSource& random = Random();
  switch (shape.kind) {
    case EmitterShape::Kind::Cone: {
      const Vec2 disc = random.InsideUnitCircle();
      // The farther out a particle starts, the more it leans: with angle 30, halfway to the rim
      // gives 15 degrees.
      const float tilt = Length(disc) * shape.angle * kDegToRad;
      return {{disc * shape.radius, 0}, {Normalized(disc) * std::sin(tilt), std::cos(tilt)}};
    }
    case EmitterShape::Kind::Sphere:
    case EmitterShape::Kind::Dome: {
      Vec3 inside = random.InsideUnitSphere();
      if (shape.kind == EmitterShape::Kind::Dome) inside.y = std::abs(inside.y);
      return {inside * shape.radius, Normalized(inside)};
    }
    case EmitterShape::Kind::Ring: {
      const Vec3 outward = AngleAxis(random.Range(0, 360), kUp) * kForward;
      return {outward * shape.radius, outward};
    }
    case EmitterShape::Kind::Box:
      break;
  }
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size, kForward};
}

}  // namespace

/// Steps the systems that are emitting or have particles; the others cost nothing.
struct ParticleStepper {
  ParticleStepper() {
    AtPhase(Phase::Particles).Add([this] {
      // The list is taken first, since a step can add systems to it; those wait for the next
      // frame.
      for (const Ref<ParticleSystem>& system : std::exchange(systems, {})) {
        if (!system) continue;
        // Lowered before the step, so that KeepStepped can list the system again, though only
        // once.
        system->stepped = false;
        Guarded(system.Owner(), [&] {
          if (system->Step()) system->KeepStepped();
        });
      }
    });
  }

  Refs<ParticleSystem> systems;
};

float Spread::Pick() const { return low == high ? low : Random().Range(low, high); }

void ParticleSystem::OnEnable() {
  EffectRenderer::OnEnable();
  // If only the component had been off, the system goes on from where it is instead of starting
  // over.
  if (!std::exchange(onlyHidden, false) && playOnWake) PlayAlone();
}

void ParticleSystem::OnDisable() {
  EffectRenderer::OnDisable();
  onlyHidden = object.IsActive() && !IsDestroyed();
  if (onlyHidden) return;
  playing = false;
  particles.clear();
}

void ParticleSystem::KeepStepped() {
  if (!std::exchange(stepped, true)) ProcessState<ParticleStepper>().systems.push_back(*this);
}

void ParticleSystem::PlayAlone() {
  if (std::exchange(playing, true)) return;
  clock = -startDelay;
  owed = 0;
  // Else the way from where it last played would count towards ratePerMetre.
  lastPosition = object.Position();
  KeepStepped();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(object.GetAllInChildren<ParticleSystem>(), [](const Ref<ParticleSystem>& system) {
    return system->playing || !system->particles.empty();
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(object.Position());
  KeepStepped();
}

// The length of the x axis, so an uneven scale goes by x alone: (2, 1, 1) gives 2.
float ParticleSystem::Scale() const { return Length(Vec3(object.LocalToWorld()[0])); }

void ParticleSystem::Spawn(Vec3 origin) {
  if (ParticleCount() >= maxParticles) return;
  const Ray start = Sample(shape);
  // In local space the object's place, turn and scale are left for drawing; in world space they
  // are fixed at birth.
  const Quat turn = localSpace ? shape.rotation : object.Rotation() * shape.rotation;
  const float scale = localSpace ? 1 : Scale();
  particles.push_back({.position = (localSpace ? kZero : origin) + turn * start.origin * scale,
                       .velocity = turn * start.direction * (speed.Pick() * scale),
                       .lifetime = lifetime.Pick(),
                       .size = size.Pick() * sizeMultiplier * scale,
                       .rotation = rotation.Pick(),
                       .spin = spin.Pick(),
                       .color = startColor.Evaluate(Random().Value()),
                       .randomSeed = Random().Bits()});
}

bool ParticleSystem::Step() {
  if (!object.IsActive() || IsDestroyed()) {
    playing = false;
    particles.clear();
  }
  if (const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta(); seconds > 0) {
    Move(seconds);
    if (playing) EmitOverTime(seconds);
  }
  return playing || !particles.empty();
}

void ParticleSystem::EmitOverTime(float seconds) {
  const Vec3 position = object.Position(), from = std::exchange(lastPosition, position);
  const float period = Max(duration, kShortestDuration);
  float start = clock;
  clock += seconds;
  if (emissionEnabled && clock > 0) {
    // The start delay earns nothing, nor, without looping, does the time past the end.
    owed += rate * ((looping ? clock : Min(clock, period)) - Max(start, 0)) + ratePerMetre * Distance(from, position);
    const int count = static_cast<int>(Clamp(owed, 0, maxParticles));
    // Keeps the fraction: at rate 50 a 0.016 s frame owes 0.8 and spawns none; the next owes 1.6,
    // spawns one and keeps 0.6. Whatever is over maxParticles is dropped, not saved up.
    owed -= std::floor(owed);
    // Spread along the way it came, so that a fast emitter leaves an even trail.
    for (int i = 1; i <= count; ++i) Spawn(Lerp(from, position, static_cast<float>(i) / count));
  }
  while (playing) {
    for (const Burst& burst : bursts) {
      // The end is left out, so that a burst does not fire in two frames running. With a duration
      // of 1, a step from 0.9 to 1.1 fires those from 0.9 up to 1, then, if looping, those from 0
      // up to 0.1.
      if (emissionEnabled && burst.time >= start && burst.time < Min(clock, period)) Emit(burst.count);
    }
    if (clock < period) break;
    playing = looping;
    clock -= period;
    start = 0;
  }
}

void ParticleSystem::Move(float seconds) {
  const Vec3 fall = Physics::kGravity * (gravity * seconds);
  const Vec3 pull = localSpace ? object.InverseTransformDirection(fall) : fall;
  // Stays above zero however large the drag, so it never turns a particle round: a drag of 2 over
  // 0.5 s halves the speed.
  const float slowing = 1 / (1 + drag * seconds);
  Refs<Object> struck;
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (collisionMask.bits != 0) Collide(particle, from, struck);
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Told after the loop, because a handler may emit or clear and so change the list being walked.
  for (const Ref<Object>& other : struck) {
    object.Notify([&](Component& component) { component.OnParticleCollision(*other); });
    other->Notify([&](Component& component) { component.OnParticleCollision(object); });
  }
}

void ParticleSystem::Collide(Particle& particle, Vec3 from, Refs<Object>& struck) {
  const Mat4 toWorld = localSpace ? object.LocalToWorld() : Mat4();
  const Vec3 start = TransformPoint(toWorld, from), move = TransformPoint(toWorld, particle.position) - start;
  const auto hit = Physics::Raycast(start, move, Length(move) + kSkin, collisionMask, Triggers::Ignore);
  if (!hit) return;
  const Ref<Object> other = hit->collider->object;
  if (std::ranges::count(struck, other) == 0) struck.push_back(other);

  const Vec3 normal = localSpace ? object.InverseTransformDirection(hit->normal) : hit->normal;
  // Goes back to where the frame began, on the near side of the surface, and gives up this frame's
  // movement.
  particle.position = from;
  // On a level floor with bounce 0.5, (3, -4, 0) becomes (2.4, 2, 0).
  particle.velocity = ProjectOnPlane(particle.velocity, normal) * kSlide - Project(particle.velocity, normal) * bounce;
  // Move takes it out once its loop is done.
  if (dieOnCollision) particle.age = particle.lifetime;
}

}  // namespace vandrel
