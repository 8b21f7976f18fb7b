#pragma once

#include "engine/core/curve.h"
#include "engine/core/mesh.h"
#include "engine/render/renderer.h"

namespace vandrel {

/// A number picked anew for each particle: `2` or `{1, 3}`.
struct Spread {
  Spread(float value = 0) : low(value), high(value) {}
  Spread(float low, float high) : low(low), high(high) {}
  float Pick() const;
  float low, high;
};

struct Particle {
  /// In the world, unless the system's `localSpace` is set.
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  /// Degrees, and degrees a second.
  float rotation = 0;
  float spin = 0;
  Color color;
  uint32_t randomSeed = 0;
};

/// Where particles start and which way they go, in the object's space.
struct EmitterShape {
  enum class Kind {
    /// From a disc of `radius`, within `angle` degrees of the forward axis.
    Cone,
    /// From inside a ball of `radius`, outward.
    Sphere,
    /// The upper half of that.
    Dome,
    /// From a level circle of `radius`, outward.
    Ring,
    /// From inside a box of `size`, forward.
    Box,
  };

  Kind kind = Kind::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 size = kOne;
  /// Turns the shape; `Euler(-90, 0, 0)` points a cone up.
  Quat rotation;
};

/// Emits, moves and draws particles. They are sprites facing the camera (a soft glow, unless it is given a material
/// such as a `StampMaterial`), or copies of `mesh`. Sizes, speeds and the shape follow the object's scale. Disabling
/// it only hides the particles; deactivating its object removes them.
class ParticleSystem : public EffectRenderer {
 public:
  enum class Facing {
    Camera,
    /// Drawn out along its velocity by `stretch` seconds of travel.
    Velocity,
    /// Level, as a ripple is.
    Up,
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };

  // Emission.
  float duration = 1;
  bool looping = true;
  /// Plays whenever its object becomes active.
  bool playOnWake = true;
  float startDelay = 0;
  /// Off, it plays without emitting by itself.
  bool emissionEnabled = true;
  /// Particles a second, and a metre that the object moves.
  float rate = 0;
  float ratePerMetre = 0;
  std::vector<Burst> bursts;
  int maxParticles = 300;
  EmitterShape shape;

  // A new particle.
  Spread lifetime = 1;
  Spread speed = 1;
  Spread size = 0.3f;
  float sizeMultiplier = 1;
  Spread rotation;
  Spread spin;
  /// Each takes the colour at a random place of this.
  Gradient startColor;

  // Its life.
  /// The share of the world's gravity that it feels; below zero it rises.
  float gravity = 0;
  float drag = 0;
  /// These multiply its own size and colour, over 0..1 of its life.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;
  /// Particles move with the object.
  bool localSpace = false;
  bool unscaledTime = false;

  /// What particles bounce off. Each hit calls `OnParticleCollision` on this object and on the collider's, at most once
  /// a frame for each pair.
  LayerMask collisionMask;
  float bounce = 0.3f;
  bool dieOnCollision = false;

  // Its look.
  Facing facing = Facing::Camera;
  float stretch = 0.05f;
  /// One metre across, for lit puffs and tumbling chips. It takes the particle's colour.
  std::shared_ptr<Mesh> mesh;

  // These four also reach the systems on the objects below this one.
  /// Starts from the beginning, unless it is already emitting.
  void Play();
  /// Stops emitting; live particles go on.
  void Stop();
  void Clear();
  /// Whether any of them is emitting or has particles.
  bool IsAlive() const;

  /// From `Play` until `Stop` or the end of its duration.
  bool IsPlaying() const { return playing; }
  /// Adds particles now, playing or not.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  /// The live particles, to read and change.
  std::vector<Particle>& Particles() { return particles; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) const override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  const std::shared_ptr<Material>& StockMaterial() const override;

 private:
  friend struct ParticleStepper;

  void PlayAlone();
  void KeepStepped();
  /// Answers whether there is anything left to do.
  bool Step();
  void EmitOverTime(float seconds);
  void Spawn(Vec3 origin);
  void Move(float seconds);
  void Collide(Particle& particle, Vec3 from, Refs<Object>& struck);
  float Scale() const;

  std::vector<Particle> particles;
  float clock = 0;
  /// The part of a particle that the rates have earned so far.
  float owed = 0;
  Vec3 lastPosition;
  bool playing = false;
  bool stepped = false;
  bool onlyHidden = false;
};

}  // namespace vandrel
