/*
 * Builds the broadcaster on first use with one analytics add-on, whether or not `Init` has run;
 * `Init` names the object and starts the add-ons once.
 */
#include "framework/publisher/analytics/lumoras_tracker_mgr.h"

#include "framework/publisher/analytics/lumoras_tracker_kq.h"

namespace vandrel {

void LumorasTrackerMgr::Init() {
  if (std::exchange(isInit, true)) return;
  object.SetName("LumorasTrackerMgr");
  GetPlugin().Init();
}

AddonBroadcast& LumorasTrackerMgr::GetPlugin() {
  if (!m_AddonBroadcast) m_AddonBroadcast.emplace().RegisterAddon<LumorasTrackerKQ>();
  return *m_AddonBroadcast;
}

}  // namespace vandrel
