#pragma once

#include <string>

namespace vandrel {

/// The publisher's feature flags: assets/GameConf.json.
struct GameConf {
  bool ShowOrvaneAd = true;
  bool ShowExternalLinks = false;
  /// The consent, age-rating and low-load parts of the title, and the loading screen's warning.
  bool ShowContact = false;
  bool ShowFcm = true;

  void Fields(auto& field) {
    field("ShowOrvaneAd", ShowOrvaneAd);
    field("ShowExternalLinks", ShowExternalLinks);
    field("ShowContact", ShowContact);
    field("ShowFcm", ShowFcm);
  }
};

/// The game's calls to the device. A failed one answers an empty text, "unknown" or false unless it says that it
/// throws.
class LMCoreUtils {
 public:
  // Codes for `BroadcastCommand`.
  static constexpr int kGameStarted = 1001;
  static constexpr int kInterstitialFailed = 1003;

  /// Read afresh each time; the defaults when the file is missing or malformed.
  static GameConf GetGameConf();
  static std::string ReadTextFileFromAssets(const std::string& fileName);
  static void ShowAlertDialog(const std::string& title, const std::string& desc);

  // These throw `DeviceError`.
  static void BroadcastCommand(int code, const std::string& command = "");
  static bool IsAppOnDevice(const std::string& packageName);
  static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                          const std::string& imagePath);

  static std::string GetDeviceCRC();
  static std::string GetAppName();
  static std::string GetAppVersion();
  static bool IsDebugVersion();
  static std::string EncodeBase64(const std::string& value);
  static std::string DecodeBase64(const std::string& value);
  static bool isValidPositionID();
  static bool JoinQQGroup();

  static std::string GetMD5Hash(const std::string& msg);
  /// Whether the system language is Simplified Chinese.
  static bool isChineseUser();
};

}  // namespace vandrel
