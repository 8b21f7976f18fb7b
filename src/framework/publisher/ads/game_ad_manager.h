#pragma once

#include "framework/publisher/ads/lumoras_ad_template.h"
#include "framework/singleton.h"

namespace vandrel {

/// The game's rules for ads: the banner, interstitials, and the ad box that is offered when the city has been quiet.
class GameAdManager : public SingletonComponent<GameAdManager> {
 public:
  /// The game seconds after which the ad box may come.
  static constexpr int64_t auto_show_time = 90;

  /// Game seconds since the last ad or offer.
  float m_time = 0;
  /// Whether this scene allows the ad box.
  bool canShowInst = true;

  void Init();
  void RequestAds();
  void ShowBanner();
  void RemoveBanner();
  /// Does nothing before `Init`.
  void ShowInterstitial();
  /// Succeeds at once on a device that has no place for such an ad.
  void ShowVideo(AdAction success, AdAction fail);
  bool IsVideoAdAvaliable() const;

 private:
  void OnPhysicsStep() override;
  bool IsAdBoxDue() const;

  bool isInit = false;
};

}  // namespace vandrel
