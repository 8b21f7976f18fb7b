/*
 * Answers device calls on a host that brings no bridge of its own. Current prefers the host's
 * bridge and otherwise hands out a DesktopBridge kept in ProcessState, which chooses its answer by
 * method name alone; the service only helps to word the error.
 */
#include "engine/host/device_bridge.h"

#include "engine/core/process_state.h"
#include "engine/host/host.h"
#include "engine/storage/assets.h"
#include "engine/storage/bytes.h"

namespace vandrel {

DeviceBridge& DeviceBridge::Current() {
  const std::shared_ptr<DeviceBridge>& own = Host::Current().device;
  return own ? *own : ProcessState<DesktopBridge>();
}

Data DesktopBridge::Call(DeviceService service, std::string_view method, const Data::List& arguments) {
  const auto text = [&](size_t index) { return arguments.at(index).Text(); };
  // A missing asset reads as an empty one, so the caller cannot tell the two apart.
  if (method == "readTextFileFromAssets") return FindAsset(text(0)).value_or("");
  if (method == "getDeviceCRC") return "00000000";
  if (method == "isAppOnDevice") return false;
  if (method == "encodeBase64") return ToBase64(text(0));
  if (method == "decodeBase64") return FromBase64(text(0)).value_or("");
  if (method == "showAlertDialog") {
    Host::Current().ShowMessage(text(0), text(1));
  } else if (method != "broadcastCommand" && method != "openShareDialog") {
    throw DeviceError(fmt::format("a desktop has no {}.{}", EnumName(service), method));
  }
  return nullptr;
}

std::shared_ptr<const DeviceTask> DesktopBridge::Begin(DeviceService service, std::string_view method,
                                                       const Data::List& arguments) {
  // Already done and with no error code, so a caller sees success at its first look.
  return std::make_shared<DeviceTask>(DeviceTask{.done = true});
}

}  // namespace vandrel
