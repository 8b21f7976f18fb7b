#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The publisher's ids and addresses: assets/publisher/constants.json. They are empty until the publisher fills them
/// in.
struct GameConsts {
  static const GameConsts& Get();

  std::string BUNDLE_ID;
  std::string appName;
  std::string iosStoreId;
  std::string adNetworkAppId;
  std::string analyticsAppKey;
  /// What comes before the bundle id in the address of the game's store page.
  std::string storeAddress;
  std::string webSite;
  // The forum's app, and the game's post as that app and as a browser open it.
  std::string forumAppId;
  std::string forumPostInApp;
  std::string forumPostOnWeb;

  /// The store's page on a phone, else the web site; empty if that is not set.
  std::string GAME_INFO_URL() const;
  std::string GAME_REVIEW_URL() const { return GAME_INFO_URL(); }

  void Fields(auto& field) {
    field("BUNDLE_ID", BUNDLE_ID);
    field("appName", appName);
    field("iosStoreId", iosStoreId);
    field("adNetworkAppId", adNetworkAppId);
    field("analyticsAppKey", analyticsAppKey);
    field("storeAddress", storeAddress);
    field("webSite", webSite);
    field("forumAppId", forumAppId);
    field("forumPostInApp", forumPostInApp);
    field("forumPostOnWeb", forumPostOnWeb);
  }
};

/// For a button that opens the game's page.
class GoToWebURL : public Component {
 public:
  void Go();
};

}  // namespace vandrel
