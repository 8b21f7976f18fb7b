#include "content/scenes/test/yard.h"

#include "content/actors/player/player.h"
#include "content/art/model.h"
#include "content/scenes/battle_managers.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "world/thrill_manager.h"
#include "world/time_manager.h"

namespace vandrel {
namespace {

const SceneRecipe kYard("Test/Yard", [](Scene& scene) {
  AddYard(scene);
  AddBlock(scene, "Tower", {0, 0, 45}, {14, 24, 14});
  AddBlock(scene, "Kerb", {-12, 0, 10}, {6, 0.2f, 6});
});

}  // namespace

Hud AddYard(Scene& scene) {
  Object& lawn = AddBlock(scene, "Lawn", kDown * 4, {300, 4, 300});
  lawn.SetLayer(Layer::Ground);
  lawn.Get<MeshRenderer>()->tint = Palette::Grass;
  lawn.Get<MeshRenderer>()->castShadows = false;
  const Hud hud = AddHud(scene, {.showTutorial = false});
  AddPlayer(scene, kZero);
  AddBattleManagers(scene, hud);
  scene.Create("TimeManager").Add<TimeManager>().timeDisplay = hud.clock;
  // Thrill is counted here, but no level is ever reached.
  ThrillManager& thrill = *Find<ThrillManager>();
  thrill.SetEnabled(false);
  thrill.NecessaryThrill = {kInfinity};
  return hud;
}

Object& AddBlock(Scene& scene, std::string name, Vec3 base, Vec3 size) {
  Object& block = scene.Create(std::move(name), base);
  block.Add<BoxCollider>(size, kUp * size.y / 2);
  const auto mesh = Shared<Mesh>(fmt::format("Test/Block {}", size), [=] {
    Model model;
    model.Box(kUp * size.y / 2, size, kWhite);
    return model.Build();
  });
  block.Add<MeshRenderer>(mesh).tint = Palette::Concrete;
  return block;
}

}  // namespace vandrel
