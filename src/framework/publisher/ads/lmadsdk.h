#pragma once

#include "engine/storage/data.h"
#include "framework/publisher/ads/lumoras_ad_template.h"

namespace vandrel {

using LMADBannerGravity = LumorasAdBannerGravity;

class ILMADSDKBannerCallback {
 public:
  virtual void onBannerLoaded(std::string_view message) = 0;
  virtual void onBannerShow(std::string_view message) = 0;
  virtual void onBannerClose(std::string_view message) = 0;
  virtual void onBannerError(std::string_view message) = 0;

 protected:
  ~ILMADSDKBannerCallback() = default;
};

/// The device's ad bridge, `VessaBridge`: the calls to it, which throw `DeviceError`, and the callbacks that it sends
/// to this object by name.
class LMADSDK : public Component {
 public:
  static constexpr char kObjectName[] = "LMADVessaMgr";

  /// Made on first use, and kept across scenes.
  static Ref<LMADSDK> Instance();
  bool Initialized() const { return m_bInitialized; }

  void Initialize() { Call("initialize"); }
  void SetBannerLayoutGravity(LMADBannerGravity gravity) {
    Call("setBannerLayoutGravity", {static_cast<int>(gravity)});
  }
  void SetBannerListener(Ref<ILMADSDKBannerCallback> listener) { bannerListener = listener; }
  void ShowBannerAd() { Call("showBannerAd"); }
  void HideBannerAd() { Call("hideBannerAd"); }
  /// The ad's closing is its success. A new request replaces one that has not ended.
  void ShowInterstitialAd(AdAction success, AdAction fail) { Show("showInterstitialAd", success, fail); }
  void ShowVideoAd(AdAction success, AdAction fail) { Show("showVideoAd", success, fail); }
  void ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail) {
    Show("showInterstitialAdWithTimeInterval", success, fail);
  }
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventParameters>& parameters);
  void EnableDebugOutput() { Call("enableDebugOutput"); }
  void ShowTestPanel() { Call("showTestPanel"); }

 private:
  static void Call(std::string_view method, const Data::List& arguments = {});
  void Show(std::string_view method, AdAction success, AdAction fail);
  /// Runs `outcome` and forgets both actions, so that a late or repeated callback grants nothing.
  void EndRequest(AdAction outcome);

  void OnWake() override;
  void OnEnable() override;
  void OnMessage(std::string_view method, std::string_view argument) override;

  bool m_bInitialized = false;
  AdAction successAction;
  AdAction failAction;
  Ref<ILMADSDKBannerCallback> bannerListener;
};

/// The back-end that shows a phone's ads. It also takes the device's pause messages around a full-screen one.
class LumorasLMADSDKAndroid : public LumorasAdTemplate {
 public:
  void Init() override { InitAndroid(); }
  void InitAndroid();
  void SetBannerLayout(LumorasAdBannerGravity gravity, int width, int height) override;
  void ShowBanner() override { LMADSDK::Instance()->ShowBannerAd(); }
  void HideBanner() override { LMADSDK::Instance()->HideBannerAd(); }
  void ShowRewardAd(AdAction success, AdAction fail) override { LMADSDK::Instance()->ShowVideoAd(success, fail); }
  void ShowInterstitial(AdAction success, AdAction fail) override {
    LMADSDK::Instance()->ShowInterstitialAd(success, fail);
  }
  void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventParameters>& parameters) override {
    LMADSDK::Instance()->ReportCustomEvent(eventId, parameters);
  }

 private:
  void OnMessage(std::string_view method, std::string_view argument) override;

  bool isInit = false;
};

}  // namespace vandrel
