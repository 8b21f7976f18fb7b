/*
 * Sends ad requests to the device's Ads service and turns the named messages that come back into
 * the caller's success or failure action. One process-wide component holds a single pair of
 * actions, so a later request takes the place of a pending one; banner messages go to a separate
 * listener. The Android back-end reaches the bridge through that shared component and turns the
 * device's pause messages into the game's pause state.
 */
#include "framework/publisher/ads/lmadsdk.h"

#include "engine/core/process_state.h"
#include "engine/host/device_bridge.h"
#include "framework/framework_utils.h"
#include "framework/publisher/lumoras_system.h"

namespace vandrel {
namespace {

struct RegisteredSdk : Ref<LMADSDK> {};

Ref<LMADSDK>& Registered() { return ProcessState<RegisteredSdk>(); }

}  // namespace

Ref<LMADSDK> LMADSDK::Instance() {
  if (!Registered()) Registered() = Object::Create(kObjectName).Add<LMADSDK>();
  return Registered();
}

void LMADSDK::ReportCustomEvent(const std::string& eventId, const std::optional<AdEventParameters>& parameters) {
  Call("reportCustomEvent", {eventId, parameters ? FrameworkUtils::JsonSerialize(*parameters) : ""});
}

void LMADSDK::Call(std::string_view method, const Data::List& arguments) {
  DeviceBridge::Current().Call(DeviceService::Ads, method, arguments);
}

void LMADSDK::Show(std::string_view method, AdAction success, AdAction fail) {
  // Both actions are stored before the call, so a callback that arrives while it is still running
  // finds them.
  successAction = std::move(success);
  failAction = std::move(fail);
  Call(method);
}

void LMADSDK::EndRequest(AdAction outcome) {
  // `outcome` is a copy, so clearing the members does not empty it. Clearing comes first because
  // the action may ask for another ad, whose new actions must not be wiped afterwards.
  successAction = failAction = nullptr;
  if (outcome) outcome();
}

void LMADSDK::OnWake() {
  // A second copy destroys its whole object and leaves the registered one, with its pending
  // actions, in place.
  if (Registered() && Registered().Get() != this) return object.Destroy();
  Registered() = this;
  object.KeepAcrossScenes();
  m_bInitialized = true;
}

void LMADSDK::OnEnable() {
  if (!Registered()) Registered() = this;
}

void LMADSDK::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "onShowFailedCallback") {
    Log("{}", method);
    if (!failAction) Log("onShowFailedCallback - failAction is null");
    EndRequest(failAction);
  } else if (method == "onADCloseCallback") {
    Log("{}", method);
    EndRequest(successAction);
  } else if (method == "onADCompleteCallback" || method == "onADClickCallback") {
    Log("{}", method);
  } else if (bannerListener) {
    if (method == "onBannerShowCallback") bannerListener->onBannerShow(argument);
    if (method == "onBannerCloseCallback") bannerListener->onBannerClose(argument);
    if (method == "onBannerErrorCallback") bannerListener->onBannerError(argument);
  }
}

void LumorasLMADSDKAndroid::InitAndroid() {
  // The ad manager may start this same component once for each kind of ad; the flag lets only the
  // first start through.
  if (!std::exchange(isInit, true)) LMADSDK::Instance()->Initialize();
}

void LumorasLMADSDKAndroid::SetBannerLayout(LumorasAdBannerGravity gravity, int width, int height) {
  // Any value but TOP is sent as BOTTOM: 48 stays 48, while 0 would become 87.
  LMADSDK::Instance()->SetBannerLayoutGravity(gravity == LMADBannerGravity::TOP ? gravity : LMADBannerGravity::BOTTOM);
}

void LumorasLMADSDKAndroid::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "SEND_GAME_PAUSE") LumorasSystem::SetGamePauseActive(true);
  if (method == "SEND_GAME_LIVE") LumorasSystem::SetGamePauseActive(false);
}

}  // namespace vandrel
