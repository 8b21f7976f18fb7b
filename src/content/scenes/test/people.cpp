// Two dozen random people, and the crowd with its lasers.

#include "content/actors/avatar/avatar.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace vandrel {
namespace {

const SceneRecipe kPeople("Test/People", [](Scene& scene) {
  for (int i = 0; i < 24; ++i) {
    Object& person = scene.Create("Person", {i % 12 - 5.5f, i / 12 * 2.1f, 0}, Euler(0, 165, 0));
    Avatar(person, i % 2 ? AvatarKind::RandomWoman : AvatarKind::RandomMan);
  }
  AddLaserCrowd(scene.Create("Crowd", {0, 0, -30}), 10);
  scene.Create("Camera", {0, 2, -16}).Add<Camera>().fieldOfView = 25;
});

}  // namespace
}  // namespace vandrel
