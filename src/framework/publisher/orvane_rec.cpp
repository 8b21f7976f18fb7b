/*
 * Brings up the publisher's services when its object wakes, then runs a routine that counts this
 * start and may ask for a rating. Waking first settles which object is the kept one through
 * `Instance`, and only that one goes on to the services. The count lives in `XPrefs`, while the
 * focus counter lives in the object and begins again with each process.
 */
#include "framework/publisher/orvane_rec.h"

#include "engine/host/host.h"
#include "framework/lm_app_state.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/publisher/lumoras_app_rate.h"
#include "framework/publisher/lumoras_system.h"
#include "framework/save/xprefs.h"

namespace vandrel {
namespace {

constexpr char kStartCountKey[] = "APPSTART_TIMES";
constexpr float kSecondsBeforeCounting = 2;
constexpr int kFirstPromptAfter = 5;
constexpr int kLastPromptAfter = 6;
constexpr int kMostStarts = 100;

struct CachedRec : Ref<OrvaneRec> {};

}  // namespace

// Looks in the scene only while the cached reference is empty, so a failed search is repeated, and
// logged, at each call.
Ref<OrvaneRec> OrvaneRec::Instance() {
  Ref<OrvaneRec>& instance = ProcessState<CachedRec>();
  if (!instance) instance = Find<OrvaneRec>();
  if (!instance) LogError("{}is nothing", TypeName(typeid(OrvaneRec)));
  return instance;
}

void OrvaneRec::ShowBanner() { GameAdManager::Instance()->ShowBanner(); }

void OrvaneRec::OnGameRefocused() {
  // The first call stops at the count and leaves `isShownAd` alone; the second sets it and logs,
  // and later ones do nothing more.
  if (++count >= 2 && !std::exchange(isShownAd, true)) Log("OnGameRefocused");
}

void OrvaneRec::OnWake() {
  // A duplicate must leave here, before it starts the services or counts the same start twice.
  if (Instance().Get() != this) return object.Destroy();
  object.KeepAcrossScenes();
  LumorasSystem::InitAllSystem();
  XPrefs::Init();
  LumorasAppRate::Init();
  LMAppState::Instance()->Initialize();
  LMAppState::Instance()->BindEvent_OnGameIsFocused([self = Ref(this)] { self->OnGameRefocused(); },
                                                    "OrvaneRec->OnGameRefocused");
  GameAdManager::Instance()->Init();
  Run(CountThisStart());
}

Routine OrvaneRec::CountThisStart() {
  // A start without a network is neither counted nor given a prompt.
  if (!Host::Current().Info().networkReachable) co_return;
  co_await Seconds(kSecondsBeforeCounting);
  const int previous = XPrefs::GetInt(kStartCountKey);
  // `previous` excludes this start, so the prompt comes on the 6th and 7th counted starts, when 5
  // and 6 are stored.
  if (previous >= kFirstPromptAfter && previous <= kLastPromptAfter) LumorasAppRate::ShowRateApp();
  // Capping before adding keeps the total at 100: a stored 99 gives 99 + 1, and a stored 100 also
  // gives 99 + 1.
  const int app_start_times = std::min(previous, kMostStarts - 1) + 1;
  XPrefs::SetInt(kStartCountKey, app_start_times);
  XPrefs::Save();
  Log("app start times{}", app_start_times);
}

}  // namespace vandrel
