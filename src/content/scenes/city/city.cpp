#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "framework/scene_name.h"

namespace vandrel {
namespace {

// TODO: the city and the player.
const SceneRecipe kCity(SceneName::City, [](Scene& scene) { scene.Create("Camera").Add<Camera>(); });

}  // namespace
}  // namespace vandrel
