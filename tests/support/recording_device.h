#pragma once

#include <map>
#include <set>

#include "engine/host/device_bridge.h"
#include "engine/host/offscreen_host.h"

namespace vandrel {

/// A phone's services, for tests: it writes each call down as "method [arguments]" and answers as it has been told.
class RecordingDevice : public DeviceBridge {
 public:
  /// Makes `host` an Android phone with these services.
  static std::shared_ptr<RecordingDevice> Install(OffscreenHost& host) {
    auto device = std::make_shared<RecordingDevice>();
    device->answers["getCanonicalPath"] = host.info.dataDirectory + "/files";
    host.info.platform = Platform::Android;
    host.device = device;
    return device;
  }

  /// By method; any other answers null.
  std::map<std::string, Data, std::less<>> answers;
  /// The methods that throw.
  std::set<std::string, std::less<>> broken;
  /// Those begun so far, for the test to finish.
  std::vector<std::shared_ptr<DeviceTask>> tasks;

  /// The calls since this was last asked.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  Data Call(DeviceService, std::string_view method, const Data::List& arguments) override {
    calls.push_back(std::string(method) + (arguments.empty() ? "" : " " + Data(arguments).ToJson()));
    if (broken.contains(method)) throw DeviceError(std::string(method) + " is broken");
    const auto answer = answers.find(method);
    return answer == answers.end() ? Data() : answer->second;
  }

  std::shared_ptr<const DeviceTask> Begin(DeviceService service, std::string_view method,
                                          const Data::List& arguments) override {
    Call(service, method, arguments);
    return tasks.emplace_back(std::make_shared<DeviceTask>());
  }

 private:
  std::vector<std::string> calls;
};

}  // namespace vandrel
