/*
 * Starts the device's analytics service on Android and sends it the user's registration and the
 * results of ads. Initialisation reads the account ids, starts the service, then registers the
 * user. Until then, and on other platforms, user and ad records are dropped and the channel id is
 * the base class's default.
 */
#include "framework/publisher/analytics/lumoras_tracker_kq.h"

#include "engine/core/log.h"
#include "engine/host/device_bridge.h"
#include "engine/host/host.h"
#include "framework/framework_utils.h"
#include "framework/publisher/lm_core_utils.h"

namespace vandrel {
namespace {

void Call(std::string_view method, const Data::List& arguments) {
  DeviceBridge::Current().Call(DeviceService::Analytics, method, arguments);
}

// Banners and interstitials report the result as 1 or 0 under one key, but a video changes the key
// and always sends 1. A failed banner gives `ad_banner_show_success` 0; a failed video gives
// `ad_video_show_fail` 1. A value outside the enum gives null, which the caller does not send.
Data AdParameters(ADAnalyticsType adType, bool isSuccess) {
  switch (adType) {
    case ADAnalyticsType::BANNER:
      return Data::Map{{"ad_type", "banner"}, {"ad_banner_show_success", int{isSuccess}}};
    case ADAnalyticsType::INST:
      return Data::Map{{"ad_type", "inst"}, {"ad_inst_show_success", int{isSuccess}}};
    case ADAnalyticsType::VIDEO:
      return Data::Map{{"ad_type", "video"}, {isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1}};
  }
  return nullptr;
}

}  // namespace

QConfigFile QKQConfig::Load(const std::string& json) {
  // A quick test that both braces occur somewhere, in any order. Text that passes can still fail
  // to parse, so the "ok" logged next does not promise a usable configuration.
  const bool hasBraces = json.find('{') != std::string::npos && json.find('}') != std::string::npos;
  Log("{}", hasBraces ? "Load QConfigFile... ok" : "Load QConfigFile... failed");
  try {
    if (hasBraces) return FrameworkUtils::JsonDeserialize<QConfigFile>(json).value_or(QConfigFile());
  } catch (const DataError& error) {
    LogError("KQConf.json: {}", error.what());
  }
  return {};
}

std::string LumorasTrackerKQ::GetChannelID() const {
  return m_bInitialized ? mConfig.Config.AnalyticsChannelID : LumorasTrackerTemplate::GetChannelID();
}

void LumorasTrackerKQ::RecordUser() {
  if (!m_bInitialized) return;
  // If the device gives no CRC, the helper answers "unknown" and the id becomes "androidunknown".
  userId = "android" + LMCoreUtils::GetDeviceCRC();
  const Data profile = Data::Map{{"name", userId}, {"type", "anonymous"}};
  Call("registerUser", {userId, profile, ""});
}

void LumorasTrackerKQ::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  const Data parameters = AdParameters(adType, isSuccess);
  if (m_bInitialized && !parameters.IsNull()) Call("sendEvent", {"adevent", parameters});
}

void LumorasTrackerKQ::InitAndroid() {
  if (m_bInitialized || Host::Current().Info().platform != Platform::Android) return;
  // Set before the steps below because `RecordUser` returns at once while it is false.
  m_bInitialized = true;
  mConfig.ReadConfig(LMCoreUtils::ReadTextFileFromAssets("KQConf.json"));
  Call("start", {mConfig.Config.AnalyticsAppID, mConfig.Config.AnalyticsChannelID, ""});
  RecordUser();
  RecordServer(mConfig.Config.AnalyticsChannelID);
}

}  // namespace vandrel
