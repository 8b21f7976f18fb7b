/*
 * Runs the title screen: it restores the toggles, switches the panels and starts play in the scene
 * that fits the player's progress. Progress is read from SaveDataManager, while the consent and
 * hint toggles are kept in XPrefs. The publisher's feature flags decide which controls are shown
 * and whether consent is needed to start.
 */
#include "framework/title/title_manager.h"

#include "engine/host/screen.h"
#include "framework/data/constant_scriptable.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/publisher/game_consts.h"
#include "framework/publisher/lm_core_utils.h"
#include "framework/publisher/request_store_review.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/xprefs.h"
#include "framework/scene_changer.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/settings/low_load_mode.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/sound_manager.h"
#include "world/zone_type.h"

namespace vandrel {
namespace {

bool IsSaved(const char* key) { return SaveDataManager::Instance()->Load(key, false); }

// Without DoneCharaEdit the answer is the character editor, whatever TimeTraveled says. After that
// both branches lead to the scene "City Future", since the two constants hold the same text.
const char* FirstPlayScene() {
  if (!IsSaved(SaveKeyUtility::DoneCharaEdit)) return SceneName::CharacterEdit;
  return IsSaved(SaveKeyUtility::TimeTraveled) ? SceneName::CityFuture : SceneName::City;
}

}  // namespace

void TitleManager::OnStart() {
  Screen::FreeCursor();
  BGMManager::PlayBGM_Title();
  const bool reachedSpace = IsSaved(SaveKeyUtility::ReachedSpace);
  bossButton->SetActive(reachedSpace);
  if (reachedSpace) _RequestStoreReview->RequestReview();
  SoundManager::VolumeChange(ConstantScriptable::Sound_Master, 1);
  StartTitle();
  ApplyFeatureFlags();
  // A missing key reads as 0. Toggles are only switched on here, so with nothing stored, or 0,
  // they keep the state that the scene gave them.
  if (XPrefs::GetInt(kConsentKey, 0) == 1) consentToggle->SetOn(true);
  if (XPrefs::GetInt(kHideHintKey, 0) == 1) hinttoggle->SetOn(true);
  if (LowLoadMode::IsOn()) lowModeToggle->SetOn(true);
}

void TitleManager::ApplyFeatureFlags() {
  const GameConf flags = LMCoreUtils::GetGameConf();
  if (!flags.ShowExternalLinks) forumLinkText->SetActive(false);
  // With ShowContact set, everything below stays as the scene has it.
  if (flags.ShowContact) return;
  Cadpa->SetActive(false);
  consentToggle->object.SetActive(false);
  lowModeToggle->object.SetActive(false);
}

void TitleManager::StartTitle() {
  Log("StartTitle");
  panel_Start->SetActive(false);
  panel_Title->SetActive(true);
}

void TitleManager::StartScene() {
  // Consent is asked for under the same flag that keeps its toggle visible; where
  // ApplyFeatureFlags hides the toggle, play starts without it.
  if (LMCoreUtils::GetGameConf().ShowContact && !consentToggle->IsOn()) {
    LMCoreUtils::ShowAlertDialog("提示", "进入游戏前需仔细阅读并同意游戏用户协议和隐私保护协议");
    return;
  }
  LMCoreUtils::BroadcastCommand(LMCoreUtils::kGameStarted);
  GameAdManager::Instance()->m_time = 0;
  // Saved before the scene change is requested, so the zone is already Other when the next scene
  // comes up.
  SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
  SceneChanger::Load(FirstPlayScene());
}

// The bool is stored as 1 or 0, and OnStart compares it with 1.
void TitleManager::onToggleChange() { XPrefs::SetInt(kConsentKey, consentToggle->IsOn()); }
void TitleManager::onHintToggleChange() { XPrefs::SetInt(kHideHintKey, hinttoggle->IsOn()); }
void TitleManager::onLowModeToggleChange() { LowLoadMode::Set(lowModeToggle->IsOn()); }

void TitleManager::openURL(const std::string& url) { Host::Current().OpenLink(url); }

void TitleManager::OnClickHint(bool show) {
  panel_Mask->SetActive(show);
  panel_Hint->SetActive(show);
  panel_Title->SetActive(!show);
}

void TitleManager::OnOpenHint() {
  const GameConsts& publisher = GameConsts::Get();
  // The link into the forum's app is used only if that app is on the device; otherwise the post
  // opens on the web.
  openURL(LMCoreUtils::IsAppOnDevice(publisher.forumAppId) ? publisher.forumPostInApp : publisher.forumPostOnWeb);
}

void TitleManager::ShowDeleteDataPanel(bool active) {
  panel_Title->SetActive(!active);
  panel_DeleteData->SetActive(active);
}

// The result is true even in the frame in which "Menu" closes the settings, so a caller can tell
// that this press has been used.
bool TitleManager::Check_Settings() {
  if (!SettingsGUIManager::IsOpen()) return false;
  if (InputUtility::GetButtonDown("Menu")) SettingsGUIManager::Instance()->DoSettings(false);
  return true;
}

}  // namespace vandrel
