#pragma once

#include "framework/publisher/ads/lumoras_ad_template.h"
#include "framework/publisher/ads/scriptable_lmad_config.h"
#include "framework/singleton.h"

namespace vandrel {

/// Holds the back-end of each kind of ad: on a phone the configured one, elsewhere the one that succeeds at once.
class LumorasAdMgr : public SingletonComponent<LumorasAdMgr> {
 public:
  /// Starts the back-ends, the first time only.
  void Init();

  LumorasAdTemplate& GetBannerPlugin();
  LumorasAdTemplate& GetInstPlugin();
  LumorasAdTemplate& GetRewardPlugin();

  /// Loaded on first use; null when there is none.
  static ScriptableLMADConfig* GetConfig();
  template <class T>
  static T& GetAdComponent(Object& holder) {
    return holder.GetOrAdd<T>();
  }
  static bool IsModernModels() { return false; }

 private:
  LumorasAdTemplate& Choose(Ref<LumorasAdTemplate>& slot, E_AndroidAdPlatform ScriptableLMADConfig::*platform);

  bool isInit = false;
  Ref<LumorasAdTemplate> bannerAdTemplateTemplate;
  Ref<LumorasAdTemplate> instAdTemplateTemplate;
  Ref<LumorasAdTemplate> rewardAdTemplate;
};

}  // namespace vandrel
