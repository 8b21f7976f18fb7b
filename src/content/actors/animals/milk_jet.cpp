/*
 * Hangs a continuous emitter of white puffs on a new child of the cow's bone "Hips", and returns
 * it with playOnWake off for the caller to start.
 */
#include "content/actors/animals/milk_jet.h"

#include "content/actors/rig/body.h"
#include "content/art/effects/particle_kit.h"
#include "engine/particles/particle_system.h"

namespace vandrel {

ParticleSystem& AddMilkJet(const Body& cow) {
  ParticleSystem& jet =
      Fx::Continuous(Fx::Puffs(cow.Bone("Hips").AddChild("Udder", {0, -0.45f, 0.2f}), Palette::White, 0.4f, 0), 70);
  jet.shape = {.angle = 14, .rotation = Euler(150, 0, 0)};
  jet.speed = {7, 11};
  jet.playOnWake = false;
  return jet;
}

}  // namespace vandrel
