// A view that orbits the origin with the move controls, round a turning hypercube on a plinth.

#include "content/actors/player/player.h"
#include "content/art/model.h"
#include "content/scenes/battle_managers.h"
#include "content/scenes/test/yard.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "world/arc_ball.h"
#include "world/effects/hyper_cube_projector.h"

namespace vandrel {
namespace {

/// The hypercube's points lie this far from its origin, and it is shrunk to fit over the plinth.
constexpr float kCubeScale = 0.08f;

void AddHyperCube(Scene& scene) {
  Object& plinth = AddBlock(scene, "Plinth", {0, 0, 0}, {1.2f, 1, 1.2f});
  // Projected, its middle lies about 1.7 m along x from its origin.
  Object& holder = scene.Create("Hypercube", {-1.7f, 1.8f, 0});
  auto& cube = holder.Add<HyperCubeProjector>();
  cube.parent = plinth;
  cube.k = 16 * kCubeScale;
  for (int i = 0; i < HyperCubeProjector::kEdges; ++i) {
    auto& line = holder.AddChild(fmt::format("Edge {}", i)).Add<LineRenderer>();
    line.startWidth = line.endWidth = 0.03f;
    line.startColor = line.endColor = Palette::Cyan;
    cube.Lines[i] = line;
  }
}

const SceneRecipe kOrbitView("Test/Orbit View", [](Scene& scene) {
  Object& lawn = AddBlock(scene, "Lawn", kDown * 4, {300, 4, 300});
  lawn.SetLayer(Layer::Ground);
  lawn.Get<MeshRenderer>()->tint = Palette::Grass;
  AddBattleManagers(scene, AddHud(scene, {.showClock = false, .showTutorial = false}));
  AddPlayer(scene, {0, 0, -6});
  AddHyperCube(scene);
  Object& viewer = scene.Create("Orbit Viewer");
  auto& camera = viewer.Add<Camera>();
  camera.order = 10;
  auto& orbit = viewer.Add<Slicewell::ArcBall>();
  orbit.targetRadius = 6;
  orbit.camSpeed = 1.5f;
});

}  // namespace
}  // namespace vandrel
