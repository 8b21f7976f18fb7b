#include "framework/load_scene_acync.h"

#include "engine/core/scene.h"
#include "engine/storage/store.h"
#include "framework/manager_container.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_name.h"

namespace vandrel {

void LoadSceneAcync::OnStart() { Initialize(); }

void LoadSceneAcync::Initialize() {
  sceneName = Preferences().Load(SaveKeyUtility::LoadScene, std::string());
  if (sceneName.empty()) sceneName = SceneName::Title;
  Preferences().Save(SaveKeyUtility::LoadScene, std::string());

  Log("sceneName : {}", sceneName);
  SpawnManagerContainer::LoadManagerContainer();
  Scenes::LoadAsync(sceneName);
}

}  // namespace vandrel
