// A view that orbits the origin with the move controls, round a turning hypercube on a plinth, on a lawn with an edge.

#include "content/actors/player/player.h"
#include "content/art/model.h"
#include "content/scenes/battle_managers.h"
#include "content/scenes/test/yard.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "framework/props/deer_warp.h"
#include "world/arc_ball.h"
#include "world/effects/hyper_cube_projector.h"

namespace vandrel {
namespace {

/// The hypercube's points lie this far from its origin, and it is shrunk to fit over the plinth.
constexpr float kCubeScale = 0.08f;
/// The view circles the origin at eye height, so the ground lies this far below it.
constexpr float kGround = 2.3f;

void AddHyperCube(Scene& scene) {
  Object& plinth = AddBlock(scene, "Plinth", kDown * kGround, {1.2f, 0.9f, 1.2f});
  plinth.Get<MeshRenderer>()->mesh = Shared<Mesh>("Orbit View/Plinth", [] {
    Model model;
    model.Box({0, 0.4f, 0}, {1.2f, 0.8f, 1.2f}, Lerp(Palette::Concrete, Palette::Cream, 0.4f), 0.05f);
    model.Box({0, 0.85f, 0}, {1.36f, 0.1f, 1.36f}, Palette::Silver, 0.03f);
    model.Box({0, 0.05f, 0}, {1.4f, 0.1f, 1.4f}, Palette::Grey, 0.03f);
    return model.Build();
  });
  plinth.Get<MeshRenderer>()->tint = kWhite;
  // Projected, its middle lies about 1.7 m along x from its origin.
  Object& holder = scene.Create("Hypercube", {-1.7f, 0, 0});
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
  AddLawn(scene, -kGround);
  AddBattleManagers(scene, AddHud(scene, {.showClock = false, .showTutorial = false}));
  // Beside the plinth, in sight of the view's first place.
  AddPlayer(scene, {-3, -kGround, 3.5f}, 225);
  AddHyperCube(scene);
  // The lawn has an edge, and whoever goes over it starts the view again.
  Object& fallOut = scene.Create("Fall-out", kDown * 130);
  fallOut.SetLayer(Layer::Volume);
  fallOut.Add<BoxCollider>(Vec3(6000, 200, 6000)).SetTrigger(true);
  fallOut.Add<DeerWarp>();
  Object& viewer = scene.Create("Orbit Viewer");
  auto& camera = viewer.Add<Camera>();
  camera.order = 10;
  auto& orbit = viewer.Add<Slicewell::ArcBall>();
  orbit.targetRadius = 6;
  orbit.camSpeed = 1.5f;
});

}  // namespace
}  // namespace vandrel
