/*
 * Decides when ads and the ad box appear, and passes the requests on to the ad plugins. `Init`
 * must come first, since requests and plain interstitials do nothing before it. The physics step
 * counts game time in `m_time`, which a seen ad or an offered box sets back to zero, so that the
 * next offer has to wait its full time again.
 */
#include "framework/publisher/ads/game_ad_manager.h"

#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/lumoras_ad_mgr.h"
#include "framework/publisher/lm_core_utils.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

LumorasAdTemplate& Banners() { return LumorasAdMgr::Instance()->GetBannerPlugin(); }
LumorasAdTemplate& Interstitials() { return LumorasAdMgr::Instance()->GetInstPlugin(); }

}  // namespace

void GameAdManager::Init() {
  Log("GameAdManager init");
  // Set before `RequestAds`, which returns at once while this is false.
  isInit = true;
  LumorasAdMgr::Instance()->Init();
  RequestAds();
}

void GameAdManager::RequestAds() {
  if (!isInit) return;
  Log("GameAdManager RequestAds");
  Banners().SetBannerLayout(LumorasAdBannerGravity::BOTTOM, kBannerWidth, kBannerHeight);
  Banners().RequestBanner();
  Interstitials().RequestInterstitial();
}

void GameAdManager::ShowBanner() {
  Log("[GameAdManager]Show Banner ad");
  Banners().ShowBanner();
}

void GameAdManager::RemoveBanner() {
  Log("[GameAdManager]Remove Banner ad");
  Banners().HideBanner();
}

void GameAdManager::ShowInterstitial() {
  if (!isInit) return;
  Log("Show Interstitial ad");
  const auto onSeen = [] { Instance()->m_time = 0; };
  const auto onFailed = [] {
    LMCoreUtils::BroadcastCommand(LMCoreUtils::kInterstitialFailed);
    // Asks for another ad, so that a later attempt may have one to show.
    Interstitials().RequestInterstitial();
  };
  Interstitials().ShowInterstitial(onSeen, onFailed);
}

void GameAdManager::ShowVideo(AdAction success, AdAction fail) {
  Log("Show video ad");
  // Without a valid position the caller gets its success with no ad shown, and `m_time` runs on.
  if (!LMCoreUtils::isValidPositionID()) {
    if (success) success();
    return;
  }
  const auto onSeen = [success] {
    if (success) success();
    Instance()->m_time = 0;
  };
  const auto onFailed = [fail] {
    if (fail) fail();
    Interstitials().RequestInterstitial();
  };
  Interstitials().ShowInterstitial(onSeen, onFailed);
}

bool GameAdManager::IsVideoAdAvaliable() const {
  return LumorasAdMgr::Instance()->GetRewardPlugin().IsVideoAdAvaliable();
}

void GameAdManager::OnPhysicsStep() {
  if (IsAdBoxDue()) {
    TimeScaleManager::ToZero();
    AdManager::Instance()->panel_Interstitial->SetActive(true);
    // Without this the box would still be due at the next step.
    m_time = 0;
  } else {
    m_time += Time::Delta();
  }
}

bool GameAdManager::IsAdBoxDue() const {
  // `m_time` keeps growing while another condition blocks the box. If enemies remain at 90 seconds
  // and the last one goes at 120, the box can come at the next step.
  if (!canShowInst || m_time < auto_show_time) return false;
  // Without the offers there would be a pause and no button to end it.
  const Ref<EnemyManager> enemies = EnemyManager::Instance();
  if (!enemies || enemies->EnemyCount > 0 || !AdManager::Instance()) return false;
  // Nor does a gift come over the death panel, whose menu it would hide and whose keys it would take; the retry or the
  // way to the title shows an ad of its own.
  const Ref<UIManager> hud = UIManager::Instance();
  // A scene without a HUD or a death panel counts as one where the panel is closed.
  return !hud || !hud->DiedPanel || !hud->DiedPanel->IsActive();
}

}  // namespace vandrel
