#pragma once

#include <map>
#include <optional>
#include <string>

namespace vandrel {

enum class E_AndroidAdPlatform { NONE = 0, LMADSDK = 1 };
enum class E_IOSAdPlatform { NONE = 0, OUTSIDE_NETWORK = 2 };

/// Which back-end serves each kind of ad on a phone: assets/publisher/LMAdConfigData.json.
struct ScriptableLMADConfig {
  E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::LMADSDK;
  E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::LMADSDK;
  E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::LMADSDK;
  E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::OUTSIDE_NETWORK;
  E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::OUTSIDE_NETWORK;
  E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::OUTSIDE_NETWORK;
  std::map<std::string, std::string> AdConfigureIDs;

  /// Nothing when the file is missing.
  static std::optional<ScriptableLMADConfig> Load();
  /// Fills `AdConfigureIDs` from the packaged table; a malformed one is logged and changes nothing.
  void LoadConfigureJson();
  /// The key's case does not matter.
  std::optional<std::string> GetAdConfigureID(std::string_view key) const;

  void Fields(auto& field) {
    field("AndroidBannerPlatform", AndroidBannerPlatform);
    field("AndroidInstPlatform", AndroidInstPlatform);
    field("AndroidVideoPlatform", AndroidVideoPlatform);
    field("IOSBannerPlatform", IOSBannerPlatform);
    field("IOSInstPlatform", IOSInstPlatform);
    field("IOSVideoAdPlatform", IOSVideoAdPlatform);
  }
};

}  // namespace vandrel
