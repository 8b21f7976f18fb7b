#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

using namespace Palette;

/// A muzzle's flash: a glare and a spray of sparks along the barrel. It waits for the gun to play it.
ObjectRecipe MuzzleFlash(Color color, float size) {
  return [=](Object& flash) {
    ParticleSystem& glare = Fx::Flash(flash, color, size);
    glare.bursts = {{0, 1}};
    glare.playOnWake = false;
    ParticleSystem& sparks = Fx::Sparks(flash, color, size * 0.6f, 5);
    sparks.shape.kind = EmitterShape::Kind::Cone;
    sparks.gravity = 0;
    sparks.playOnWake = false;
  };
}

std::shared_ptr<Mesh> CasingMesh() {
  return Shared<Mesh>("Guns/Casing", [] {
    Model casing;
    casing.Tube({0, -0.025f, 0}, {0, 0.025f, 0}, 0.011f, 0.011f, Gold, 6);
    return casing.Build();
  });
}

/// Brass that flies out to the side and tumbles down.
void Shell(Object& shell) {
  ParticleSystem& casings = Fx::Chips(shell, Gold, 0.3f, 0);
  casings.mesh = CasingMesh();
  casings.size = 1;
  casings.speed = {1.5f, 2.5f};
  casings.lifetime = {0.8f, 1.1f};
  casings.shape.kind = EmitterShape::Kind::Cone;
  casings.playOnWake = false;
}

const TemplateRecipe kFlashes[] = {
    {"Prefabs/Guns/Flash", MuzzleFlash(Butter, 0.14f)},
    {"Prefabs/Guns/Flash Big", MuzzleFlash(Orange, 0.24f)},
    {"Prefabs/Guns/Flash Energy", MuzzleFlash(Cyan, 0.18f)},
    {"Prefabs/Guns/Flash Pink", MuzzleFlash(Magenta, 0.16f)},
    {"Prefabs/Guns/Flash Gold", MuzzleFlash(Yellow, 0.2f)},
    {"Prefabs/Guns/Puff", MuzzleFlash(White, 0.12f)},
    {"Prefabs/Guns/Shell", Shell},
};

}  // namespace
}  // namespace vandrel
