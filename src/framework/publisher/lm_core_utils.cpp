/*
 * Wraps calls to the device's Utilities and Activity services for the game. Two helpers turn
 * failures into a fallback text or false, so most queries never throw; methods that use `Call`
 * directly let the error reach their caller, except the alert, which swallows it. The hash and the
 * language test do not use the bridge.
 */
#include "framework/publisher/lm_core_utils.h"

#include "engine/host/device_bridge.h"
#include "engine/host/host.h"
#include "framework/framework_utils.h"

namespace vandrel {
namespace {

constexpr char kUnknown[] = "unknown";

Data Call(std::string_view method, const Data::List& arguments) {
  return DeviceBridge::Current().Call(DeviceService::Utilities, method, arguments);
}

// The try block covers both the call and the reading of its answer as text, so a runtime error in
// either gives the fallback.
std::string TextOr(const char* fallback, std::string_view method, const Data::List& arguments = {}) try {
  return Call(method, arguments).Text();
} catch (const std::runtime_error&) {
  return fallback;
}

bool Confirms(DeviceService service, std::string_view method) try {
  return DeviceBridge::Current().Call(service, method).Bool();
} catch (const std::runtime_error&) {
  return false;
}

}  // namespace

GameConf LMCoreUtils::GetGameConf() try {
  // A file that cannot be read arrives here as empty text, not as an exception; malformed JSON is
  // caught below. Both end in the default flags.
  return FrameworkUtils::JsonDeserialize<GameConf>(ReadTextFileFromAssets("GameConf.json")).value_or(GameConf());
} catch (const DataError&) {
  return {};
}

std::string LMCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
  return TextOr("", "readTextFileFromAssets", {fileName});
}

void LMCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) try {
  Call("showAlertDialog", {title, desc});
} catch (const DeviceError&) {
  // An alert is not worth interrupting its caller for.
}

void LMCoreUtils::BroadcastCommand(int code, const std::string& command) { Call("broadcastCommand", {code, command}); }

// Not wrapped in `Confirms`, so a failed call is not mistaken for an app that is absent.
bool LMCoreUtils::IsAppOnDevice(const std::string& packageName) { return Call("isAppOnDevice", {packageName}).Bool(); }

void LMCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
  // The title gets its own bracketed line: "A", "B" and "C" become "【A】", a line break, then "B
  // C". An empty title leaves just "B C", with no empty brackets.
  const std::string heading = title.empty() ? "" : fmt::format("【{}】\n", title);
  Call("openShareDialog", {fmt::format("{}{} {}", heading, desc, url), imagePath});
}

std::string LMCoreUtils::GetDeviceCRC() { return TextOr(kUnknown, "getDeviceCRC"); }

std::string LMCoreUtils::GetAppName() { return TextOr(kUnknown, "getAppName"); }

std::string LMCoreUtils::GetAppVersion() { return TextOr(kUnknown, "getAppVersion"); }

bool LMCoreUtils::IsDebugVersion() { return Confirms(DeviceService::Utilities, "isDebugVersion"); }

std::string LMCoreUtils::EncodeBase64(const std::string& value) { return TextOr("", "encodeBase64", {value}); }

std::string LMCoreUtils::DecodeBase64(const std::string& value) { return TextOr("", "decodeBase64", {value}); }

bool LMCoreUtils::isValidPositionID() { return Confirms(DeviceService::Activity, "isValidPositionID"); }

bool LMCoreUtils::JoinQQGroup() { return Confirms(DeviceService::Activity, "joinQQGroup"); }

std::string LMCoreUtils::GetMD5Hash(const std::string& msg) { return Md5Hex(msg); }

bool LMCoreUtils::isChineseUser() {
  const std::string& locale = Host::Current().Info().locale;
  // Exact matches only, so "zh_TW" gives false.
  return locale == "zh" || locale == "zh_CN" || locale == "zh_SG";
}

}  // namespace vandrel
