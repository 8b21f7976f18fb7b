#include "content/scenes/test/yard.h"
#include "content/screens/kit/kit.h"
#include "content/vehicles/assembly.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "vehicles/deformation/mesh_deformer.h"
#include "vehicles/deformation/playershoot.h"

namespace vandrel {

namespace {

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
}

const SceneRecipe kDentRange("Test/Dent Range", [](Scene& scene) {
  AddBlock(scene, "Floor", kDown, {60, 1, 60});

  Object& target = scene.Create("Target", {0, 1.5f, 5});
  Model cube;
  cube.Box(kZero, Vec3(3), Palette::Teal);
  target.Add<BoxCollider>(Vec3(3));
  auto& dents = target.Add<MeshDeformer>();
  dents.overrideMeshFilter = target.Add<MeshRenderer>(std::make_shared<Mesh>(Subdivided(cube.Build(), 0.2f)));
  dents.UsePreCalulatedThreading = dents.UseRuntimeThreading = true;

  Object& eye = scene.Create("Shooter", kUp * 1.7f);
  eye.Add<Camera>();
  auto& shooter = eye.Add<Playershoot>();
  shooter.bulletTemplate = Template("Cannonball", Cannonball);
  shooter.shotPowerText = AddLabel(AddScreen(scene.Create("Screen")), Verbatim(""),
                                   Place::At(Anchor::Bottom, {0, 20}, {500, 50}), {.overGame = true});
});

}  // namespace

}  // namespace vandrel
