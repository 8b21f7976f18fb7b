#include "engine/core/scene.h"
#include "framework/load_scene_acync.h"
#include "framework/scene_changer.h"

namespace vandrel {
namespace {

const TemplateRecipe kCover(SceneChanger::kCoverPath, [](Object&) {});  // TODO: the cover.
const SceneRecipe kLoading(SceneName::LoadScene, [](Scene& scene) { scene.Create("Loader").Add<LoadSceneAcync>(); });

}  // namespace
}  // namespace vandrel
