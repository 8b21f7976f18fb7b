/*
 * Gives the game one shared entry point to analytics, whose add-ons are created on demand.
 */
#pragma once

#include "framework/publisher/analytics/lumoras_tracker_template.h"
#include "framework/singleton.h"

namespace vandrel {

/// The way to the analytics add-ons: `LumorasTrackerMgr::Instance()->GetPlugin().OnRecordEvent(name)`.
class LumorasTrackerMgr : public SingletonComponent<LumorasTrackerMgr> {
 public:
  void Init();
  // May be called before `Init`, but the add-ons are not started by it.
  AddonBroadcast& GetPlugin();
  std::string GetChannelID() { return GetPlugin().GetChannelID(); }

 private:
  bool isInit = false;
  // Empty until `GetPlugin` first runs.
  std::optional<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace vandrel
