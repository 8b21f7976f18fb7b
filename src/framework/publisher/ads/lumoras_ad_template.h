#pragma once

#include <map>

#include "engine/core/component.h"

namespace vandrel {

/// What to do when an ad has been seen, or could not be shown. May be empty.
using AdAction = std::function<void()>;
using AdEventParameters = std::map<std::string, std::string>;

/// The numbers are Android's.
enum class LumorasAdBannerGravity { TOP = 48, BOTTOM = 87 };

class ILumorasAdBannerListener {
 public:
  virtual void OnBannerLoaded(std::string_view message) = 0;
  virtual void OnBannerFailed(std::string_view message) = 0;
  virtual void OnBannerClosed(std::string_view message) = 0;
  virtual void OnBannerClicked(std::string_view message) = 0;

 protected:
  ~ILumorasAdBannerListener() = default;
};

/// What an ad back-end does. Those that load their ads by themselves need not override the requests.
class ILumorasAdTemplate {
 public:
  virtual void Init() = 0;
  virtual void SetBannerListener(Ref<ILumorasAdBannerListener> listener) {}
  virtual void SetBannerLayout(LumorasAdBannerGravity gravity, int width, int height) {}
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestReward() {}
  virtual bool IsVideoAdAvaliable() const { return true; }
  virtual void ShowRewardAd(AdAction success, AdAction fail) = 0;
  virtual void ShowBanner() {}
  virtual void HideBanner() {}

 protected:
  ~ILumorasAdTemplate() = default;
};

/// An ad back-end. A request to show ends once, with one of its two actions.
class LumorasAdTemplate : public Component, public ILumorasAdTemplate {
 public:
  virtual void ShowInterstitial(AdAction success, AdAction fail) = 0;
  virtual void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventParameters>& parameters) {}

  bool CouldShowBanner() const { return couldShowBanner; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }
  void SetBannerAvaliable(bool value) { couldShowBanner = value; }
  void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }

 private:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

/// The back-end for where there are no ads: each one succeeds at once.
class LumorasAdPCStub : public LumorasAdTemplate {
 public:
  void Init() override { LogWarning("[LumorasAdPCStub::Init] Init LumorasAdPCStub"); }
  void ShowRewardAd(AdAction success, AdAction fail) override { ShowInterstitial(std::move(success), std::move(fail)); }
  void ShowInterstitial(AdAction success, AdAction fail) override {
    if (success) success();
  }
};

}  // namespace vandrel
