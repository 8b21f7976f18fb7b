#include "engine/core/scene.h"
#include "framework/scene_changer.h"

namespace vandrel {
namespace {

// TODO: the avatar editor. Until then the scene goes straight on to the city.
class SkipEditor : public Component {
  void OnStart() override { SceneChanger::Load(SceneName::City); }
};

const SceneRecipe kCharacterEdit(SceneName::CharacterEdit,
                                 [](Scene& scene) { scene.Create("Editor").Add<SkipEditor>(); });

}  // namespace
}  // namespace vandrel
