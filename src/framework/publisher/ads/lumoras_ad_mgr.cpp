/*
 * Decides which back-end serves banners, interstitials and reward videos, and starts them. Each
 * getter passes its own slot and configuration field to one chooser, which picks the device
 * back-end or the stub and keeps the result in the slot. The choice is made again on each call,
 * from a configuration cached for the process.
 */
#include "framework/publisher/ads/lumoras_ad_mgr.h"

#include "engine/host/host.h"
#include "framework/publisher/ads/lmadsdk.h"

namespace vandrel {
namespace {

struct CachedConfig : std::optional<ScriptableLMADConfig> {};

bool UsesDevice(E_AndroidAdPlatform ScriptableLMADConfig::*platform) {
  // The platform is tested first, so elsewhere this neither loads the configuration nor warns
  // about a missing one.
  if (Host::Current().Info().platform != Platform::Android) return false;
  const ScriptableLMADConfig* config = LumorasAdMgr::GetConfig();
  if (!config) LogWarning("Ad config ScriptableLMADConfig not found");
  return config && config->*platform == E_AndroidAdPlatform::LMADSDK;
}

}  // namespace

void LumorasAdMgr::Init() {
  if (std::exchange(isInit, true)) return;
  object.SetName("LumorasAdMgr");
  // Kinds with the same back-end share one component on this object, so its `Init` may run up to
  // three times here.
  GetBannerPlugin().Init();
  GetInstPlugin().Init();
  GetRewardPlugin().Init();
  Log("[LumorasAdMgr]ENABLE_AD_TEST is disabled, if you wanner show ad TEST,add ENABLE_AD_TEST to Vessa build options");
  Log("[LumorasAdMgr]ENABLE_AD_LOG is disabled, if you wanner show ad log,add ENABLE_AD_LOG to Vessa build options");
}

LumorasAdTemplate& LumorasAdMgr::GetBannerPlugin() {
  return Choose(bannerAdTemplateTemplate, &ScriptableLMADConfig::AndroidBannerPlatform);
}

LumorasAdTemplate& LumorasAdMgr::GetInstPlugin() {
  return Choose(instAdTemplateTemplate, &ScriptableLMADConfig::AndroidInstPlatform);
}

LumorasAdTemplate& LumorasAdMgr::GetRewardPlugin() {
  return Choose(rewardAdTemplate, &ScriptableLMADConfig::AndroidVideoPlatform);
}

ScriptableLMADConfig* LumorasAdMgr::GetConfig() {
  std::optional<ScriptableLMADConfig>& config = ProcessState<CachedConfig>();
  // Only a successful load is kept: while the file is missing, each call looks for it again.
  if (!config) config = ScriptableLMADConfig::Load();
  return config ? &*config : nullptr;
}

LumorasAdTemplate& LumorasAdMgr::Choose(Ref<LumorasAdTemplate>& slot,
                                        E_AndroidAdPlatform ScriptableLMADConfig::*platform) {
  // On Android a missing configuration, or NONE for this kind, also leads to the stub below.
  if (UsesDevice(platform)) return *(slot = GetAdComponent<LumorasLMADSDKAndroid>(object));
  return *(slot = GetAdComponent<LumorasAdPCStub>(object));
}

}  // namespace vandrel
