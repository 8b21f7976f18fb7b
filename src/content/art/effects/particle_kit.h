#pragma once

#include "content/art/palette.h"
#include "engine/particles/particle_system.h"

namespace vandrel {

/// The layers that effects are made of. All but `Flash` go on a new child of `effect` and play once as it wakes; each
/// answers its system, for further changes. `size` is about the radius, in metres, that the layer fills.
namespace Fx {

/// A system that plays once, with `count` particles at its start.
ParticleSystem& Burst(Object& effect, std::string name, int count);
/// Makes a layer go on at `rate` a second, until it is stopped.
ParticleSystem& Continuous(ParticleSystem& layer, float rate);

/// A brief glare on `effect` itself, which shows when one particle is emitted there.
ParticleSystem& Flash(Object& effect, Color color, float size, Stamp stamp = Stamp::Glow);
/// Streaks that fly out and fall.
ParticleSystem& Sparks(Object& effect, Color color, float size, int count);
/// Cartoon stars.
ParticleSystem& Stars(Object& effect, Color color, float size, int count);
/// A ring that widens toward the camera.
ParticleSystem& Ripple(Object& effect, Color color, float size);
/// A ring that widens along the ground.
ParticleSystem& Shockwave(Object& effect, Color color, float size);
/// Solid balls of dust, wool or spray that swell and shrink away.
ParticleSystem& Puffs(Object& effect, Color color, float size, int count);
/// Puffs that burn from white through `color` to soot.
ParticleSystem& Fireball(Object& effect, float size, int count, Color color = Palette::Orange);
/// Dark puffs that rise after a fire.
ParticleSystem& Smoke(Object& effect, float size, int count);
/// Tumbling bits that are thrown up and fall.
ParticleSystem& Chips(Object& effect, Color color, float size, int count);
/// Lights up the surroundings for a moment.
void Glare(Object& effect, Color color, float range, float seconds = 0.3f);

/// All the layers of a blast.
void Explosion(Object& effect, float size, Color color = Palette::Orange);

}  // namespace Fx

}  // namespace vandrel
