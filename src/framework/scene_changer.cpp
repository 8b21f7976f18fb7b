/*
 * Moves the game from one scene to another by way of the loading scene. Load first sets the ad
 * rules for the target, then stills and covers the old scene, and last requests the loading scene.
 * The target's name is handed on through the preferences, so it is stored before that request is
 * made. The name of the scene being left and the request itself live in process state, so the
 * static methods need no instance.
 */
#include "framework/scene_changer.h"

#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/storage/store.h"
#include "framework/load_scene_acync.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/update_manager.h"
#include "vehicles/dashel/skidmarks_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr std::string_view kScenesWithoutBanner[] = {SceneName::Title, SceneName::CharacterEdit, SceneName::Hospital,
                                                     SceneName::Credits};
/// No automatic interstitial breaks into these.
constexpr std::string_view kBattleScenes[] = {SceneName::CityFutureBossDeer, SceneName::CityFutureBossDeer2,
                                              SceneName::Space};

struct LeftSceneName : std::string {};

/// The request for the loading scene, which stands for it until it exists.
struct LoadingSceneRequest : std::optional<SceneLoad> {};

// The request answers until the loading scene exists, and LoadSceneAcync from then on. Before the
// first change the optional is empty, so only the second test counts.
bool IsChanging() {
  const auto& request = ProcessState<LoadingSceneRequest>();
  return (request && !request->IsDone()) || LoadSceneAcync::IsLoading();
}

// The two lists are independent: Space keeps its banner but bars interstitials, while Title drops
// the banner and allows them.
void SetAdRules(std::string_view scene) {
  GameAdManager& ads = *GameAdManager::Instance();
  std::ranges::count(kScenesWithoutBanner, scene) > 0 ? ads.RemoveBanner() : ads.ShowBanner();
  ads.canShowInst = std::ranges::count(kBattleScenes, scene) == 0;
}

void QuietOldScene() {
  UpdateManager::Instance()->ClearList();
  Template::At(SceneChanger::kCoverPath).Instantiate();
  Screen::FreeCursor();
  InputUtility::ActiveDevice().StopVibration();
  BGMManager::StopBGM();
  SoundManager::SceneLoadStart();
  if (const auto skidmarks = Find<Dashel::SkidmarksManager>()) skidmarks->Setup();
  // ToOne would do nothing while a pausing screen is still up, and the settings are closed only
  // after this.
  TimeScaleManager::ToOneUnderScreens();
  if (SettingsGUIManager::IsOpen()) SettingsGUIManager::Instance()->DoSettings(false);
  if (SteamAchievements::IsOpen()) SteamAchievements::Instance()->DoAchievements(false);
}

}  // namespace

void SceneChanger::Load(std::string_view sceneName) {
  SetAdRules(sceneName);
  if (IsChanging()) return;
  QuietOldScene();
  ProcessState<LeftSceneName>().assign(Scenes::Active().Name());
  Preferences().Save(SaveKeyUtility::LoadScene, std::string(sceneName));
  // Additive loading leaves the old scene in place under its cover. The new request replaces the
  // finished one of the previous change.
  ProcessState<LoadingSceneRequest>().emplace(Scenes::Load(SceneName::LoadScene, LoadMode::Additive));
}

const std::string& SceneChanger::LeftScene() { return ProcessState<LeftSceneName>(); }

void SceneChanger::Reload() { Load(Scenes::Active().Name()); }

}  // namespace vandrel
