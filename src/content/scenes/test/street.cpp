// A deer to steer over kerbs, stairs and a ramp, with nothing of the game's rules. Holding T slows time down, to watch
// its legs; letting go brings it back.

#include "content/actors/animals/deer.h"
#include "content/actors/rig/quadruped.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/watcher.h"
#include "packages/animal/animal_controller.h"
#include "packages/animal/animal_input.h"
#include "packages/animal/orbit_camera.h"
#include "packages/animal/slow_motion.h"

namespace vandrel {
namespace {

// The mesh and the collider share one size and are both centred on `middle`, so they stay matched
// when the slab is rotated. Note that `middle` is the centre, not the foot.
void AddSlab(Scene& scene, Vec3 middle, Vec3 size, Color color, Quat rotation = {}) {
  Model model;
  model.Box(kZero, size, color);
  Object& slab = scene.Create("Slab", middle, rotation);
  slab.Add<MeshRenderer>(std::make_shared<Mesh>(model.Build()));
  slab.Add<BoxCollider>(size);
}

void Street(Scene& scene) {
  AddSlab(scene, {0, -0.5f, 0}, {200, 1, 200}, Palette::Asphalt);
  // Centred on the ground, so half of its 0.4 is buried and a kerb 0.2 high stands out.
  AddSlab(scene, {0, 0, 10}, {8, 0.4f, 4}, Palette::Concrete);
  for (int stair = 1; stair <= 8; ++stair) {
    // Each stair is a full block from the ground up, centred at half its height. Stair 8 is 2 high
    // and ends at z = 19.4, just where the landing of the same height begins.
    AddSlab(scene, {0, 0.125f * stair, 16 + 0.4f * stair}, {8, 0.25f * stair, 0.4f}, Palette::Sand);
  }
  AddSlab(scene, {0, 1, 21.4f}, {8, 2, 4}, Palette::Brick);
  // Tilted 30 degrees, its 4.1 of length spans about 2.05 in height, which takes it from the
  // landing's top down to the ground.
  AddSlab(scene, {0, 0.9f, 25.1f}, {8, 0.2f, 4.1f}, Palette::Concrete, Euler(30, 0, 0));
  AddSlab(scene, {0, 3, 45}, {30, 6, 1}, Palette::Brick);

  Object& deer = scene.Create("Deer");
  Quadruped(deer, DeerLook());
  AnimalController::AddTo(deer);
  deer.Add<AnimalInput>();

  Object& camera = scene.Create("Camera");
  camera.Add<Camera>();
  camera.Add<OrbitCamera>().target = deer;

  auto& slowMotion = camera.Add<SlowMotion>();
  // The callback holds a plain reference to the SlowMotion, which sits on the same camera object
  // as the Watcher.
  camera.Add<Watcher>().Watch([] { return Input::KeyState(Key::T).IsPressed(); },
                              [&slowMotion](bool held) { held ? slowMotion.SlowDown() : slowMotion.Restore(); });
}

const SceneRecipe kStreet("Test/Street", Street);

}  // namespace
}  // namespace vandrel
