#include "framework/publisher/lumoras_system.h"

#include "framework/game_event_mgr.h"
#include "framework/publisher/analytics/lumoras_tracker_mgr.h"

namespace vandrel {
namespace {

struct PublisherPause {
  bool isGamePause = false;
  /// What to go back to.
  float timeScale = 1;
};

}  // namespace

void LumorasSystem::InitAllSystem() { LumorasTrackerMgr::Instance()->Init(); }

void LumorasSystem::SetGamePauseActive(bool pause) {
  PublisherPause& state = ProcessState<PublisherPause>();
  const bool wasPaused = std::exchange(state.isGamePause, pause);
  if (pause) {
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
    if (!wasPaused) state.timeScale = Time::Scale();
    Time::SetScale(0);
  } else {
    // A reward may have resumed the game before this message came; the saved 0 would then freeze it for good.
    if (wasPaused && Time::Scale() == 0) Time::SetScale(state.timeScale);
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
  }
}

bool LumorasSystem::IsGamePause() { return ProcessState<PublisherPause>().isGamePause; }

}  // namespace vandrel
