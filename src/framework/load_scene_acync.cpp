/*
 * Runs the loading scene: it reads the stored scene name once, makes sure that the managers exist,
 * and starts the asynchronous load. Until that scene takes over, each frame moves one value back
 * and forth, which drives both the slider and the picture.
 */
#include "framework/load_scene_acync.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/widgets/slider.h"
#include "framework/manager_container.h"
#include "framework/publisher/lm_core_utils.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_name.h"

namespace vandrel {
namespace {

/// In bar lengths a second.
constexpr float kBarSpeed = 0.5f;

}  // namespace

void LoadSceneAcync::OnWake() {
  SingletonBehaviour::OnWake();
  // Stopped, so that only `ShowBar` moves the picture.
  animator->speed = 0;
  ShowBar();
}

void LoadSceneAcync::OnStart() {
  Initialize();
  if (!LMCoreUtils::GetGameConf().ShowContact) Warning->SetActive(false);
}

void LoadSceneAcync::Initialize() {
  sceneName = Preferences().Load(SaveKeyUtility::LoadScene, std::string());
  if (sceneName.empty()) sceneName = SceneName::Title;
  // Cleared once read, so that a later visit without a new name goes to the title.
  Preferences().Save(SaveKeyUtility::LoadScene, std::string());

  Log("sceneName : {}", sceneName);
  SpawnManagerContainer::LoadManagerContainer();
  Scenes::LoadAsync(sceneName);
}

void LoadSceneAcync::OnFrame() {
  sliderValue = MoveTowards(sliderValue, silderReverce ? 0 : 1, kBarSpeed * Time::Delta());
  ShowBar();
  // The direction changes only at the ends; at 0.5 a second, one sweep takes two seconds.
  if (sliderValue >= 1 || sliderValue <= 0) silderReverce = sliderValue >= 1;
}

void LoadSceneAcync::ShowBar() {
  loadSlider->SetValue(sliderValue);
  animator->CrossFadeInFixedTime(kPictureState, 0, 0, sliderValue);
}

}  // namespace vandrel
