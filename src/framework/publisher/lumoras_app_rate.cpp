/*
 * Remembers at `Init` whether the platform is something other than Android, and logs a rating
 * request only if it is not.
 */
#include "framework/publisher/lumoras_app_rate.h"

#include "engine/host/host.h"

namespace vandrel {
namespace {

struct RateState {
  // False until `Init` runs, so an earlier request is logged on any platform.
  bool isPCEditor = false;
};

}  // namespace

void LumorasAppRate::Init() {
  ProcessState<RateState>().isPCEditor = Host::Current().Info().platform != Platform::Android;
}

void LumorasAppRate::ShowRateApp() {
  if (!ProcessState<RateState>().isPCEditor) LogWarning("Show RateApp");
}

}  // namespace vandrel
