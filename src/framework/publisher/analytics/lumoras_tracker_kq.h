#pragma once

#include "framework/publisher/analytics/lumoras_tracker_template.h"

namespace vandrel {

/// The publisher's analytics account: assets/KQConf.json.
struct QConfigFile {
  std::string AnalyticsAppID;
  std::string AnalyticsChannelID;

  void Fields(auto& field) {
    field("AnalyticsAppID", AnalyticsAppID);
    field("AnalyticsChannelID", AnalyticsChannelID);
  }
};

struct QKQConfig {
  /// Text that is not a configuration is logged, and gives empty ids.
  static QConfigFile Load(const std::string& json);
  void ReadConfig(const std::string& json) { Config = Load(json); }

  QConfigFile Config;
};

/// On a phone, starts the analytics service and registers an anonymous user. Named game events stop here.
class LumorasTrackerKQ : public LumorasTrackerTemplate {
 public:
  void Init() override { InitAndroid(); }
  std::string GetChannelID() const override;
  void RecordUser() override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;

 private:
  void InitAndroid();

  bool m_bInitialized = false;
  QKQConfig mConfig;
  std::string userId = "0";
};

}  // namespace vandrel
