/*
 * Runs the store's review flow through the device bridge, as a routine that spans several frames.
 * A flag in the saved game guards the way in.
 */
#include "framework/publisher/request_store_review.h"

#include "engine/host/device_bridge.h"
#include "framework/save/save_data_manager.h"

namespace vandrel {

void RequestStoreReview::RequestReview() {
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  if (saves->Load(SaveKeyUtility::ReviewRequested, false)) return;
  // Saved before the flow starts, so a flow that fails or is cut short by quitting is not
  // repeated.
  saves->Save(SaveKeyUtility::ReviewRequested, true);
  Run(Review());
}

Routine RequestStoreReview::Review() {
  Data::List arguments;
  // The first step's answer is the second one's argument.
  for (const char* step : {"requestReviewFlow", "launchReviewFlow"}) {
    const std::shared_ptr<const DeviceTask> task =
        DeviceBridge::Current().Begin(DeviceService::Review, step, arguments);
    while (!task->done) co_await NextFrame();
    // An error in the first step ends the routine here, so the launch never runs without the first
    // step's result.
    if (!task->errorCode.empty()) co_return LogError("レビュー依頼エラー {}", task->errorCode);
    arguments.push_back(task->result);
  }
}

}  // namespace vandrel
