#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/storage/data.h"

namespace vandrel {

/// Who on the device a call is for.
enum class DeviceService {
  /// The application's own helpers: packaged files, dialogs, facts about the device.
  Utilities,
  Activity,
  /// A file that an earlier call answered, which is passed as the first argument.
  File,
  Ads,
  Analytics,
  Review,
};

/// A call that the device could not make.
class DeviceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A call that answers in a later frame.
struct DeviceTask {
  bool done = false;
  /// Empty if it went well.
  std::string errorCode;
  Data result;
};

/// Calls, by method name, to what a phone offers outside the game. Its callbacks come as `Application::PostMessage`.
class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;
  /// The host's bridge, or else the desktop's.
  static DeviceBridge& Current();

  /// Throws `DeviceError`.
  virtual Data Call(DeviceService service, std::string_view method, const Data::List& arguments = {}) = 0;
  virtual std::shared_ptr<const DeviceTask> Begin(DeviceService service, std::string_view method,
                                                  const Data::List& arguments = {}) = 0;
};

/// Answers what a desktop can: packaged text, the alert, a checksum that says nothing about the machine. It has no ads,
/// analytics, store or other apps, so commands go nowhere and a review is over as soon as it is asked for.
class DesktopBridge : public DeviceBridge {
 public:
  Data Call(DeviceService service, std::string_view method, const Data::List& arguments) override;
  std::shared_ptr<const DeviceTask> Begin(DeviceService service, std::string_view method,
                                          const Data::List& arguments) override;
};

}  // namespace vandrel
