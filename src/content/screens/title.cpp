#include "engine/core/scene.h"
#include "framework/scene_name.h"

namespace vandrel {
namespace {

void Title(Scene& scene) {
  scene.Create("Title");  // TODO: the logo, the deer and the menu.
}

const SceneRecipe kTitle(SceneName::Title, Title);

}  // namespace
}  // namespace vandrel
