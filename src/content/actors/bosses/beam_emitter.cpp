/*
 * Turns a muzzle into a beam weapon by giving it the beam's parameters and an emitter that holds
 * two templates, one for the wave and one for the shot. A shot carries a trigger box and an impact
 * effect that starts hidden.
 */
#include "content/actors/bosses/beam_emitter.h"

#include "combat/hit_collider.h"
#include "content/art/effects/particle_kit.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "packages/beam/beam.h"

namespace vandrel {
namespace {

const TemplateRecipe kWave("Prefabs/Beams/Wave", [](Object& wave) { wave.Add<BeamWave>(); });

void Shot(Object& shot, Color color) {
  shot.SetLayer(Layer::Volume);
  GiveOwnBody(shot);
  auto& beam = shot.Add<BeamShot>();
  beam.volume = shot.Add<BoxCollider>();
  beam.volume->SetTrigger(true);
  beam.impact = shot.AddChild("Impact");
  Fx::Continuous(Fx::Sparks(*beam.impact, color, 3, 0), 50);
  Fx::Continuous(Fx::Fireball(*beam.impact, 1.2f, 0, color), 16);
  beam.impact->SetActive(false);
}

}  // namespace

KoalaBeam& AddBeamEmitter(Object& muzzle, Color color, float width, const ObjectRecipe& arm) {
  auto& parameters = muzzle.Add<BeamParameters>();
  parameters.color = color;
  parameters.scale = width;
  parameters.blockers = LayerMask::Of(Layer::Default, Layer::Ground);
  auto& emitter = muzzle.Add<KoalaBeam>();
  emitter.Wave = kWave;
  // Colour and recipe are captured by value, so building a shot doesn't depend on this call's
  // arguments still being there.
  emitter.Shot2 = Template("Prefabs/Beams/Shot", [color, arm](Object& shot) {
    Shot(shot, color);
    arm(shot);
  });
  return emitter;
}

}  // namespace vandrel
