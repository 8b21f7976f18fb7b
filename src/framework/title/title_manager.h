#pragma once

#include "engine/ui/widgets/toggle.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class RequestStoreReview;

/// The title screen: its panels, the publisher's switches, and the start of the game.
class TitleManager : public SingletonBehaviour<TitleManager> {
 public:
  // Flags in the publisher's key-value file.
  static constexpr char kConsentKey[] = "agreedToTerms";
  static constexpr char kHideHintKey[] = "dontshowhint";

  Ref<Object> panel_Start;
  Ref<Object> panel_Title;
  Ref<Object> panel_DeleteData;
  Ref<Object> panel_Mask;
  Ref<Object> panel_Hint;
  /// The shortcut for a player who has reached the space battle.
  Ref<Object> bossButton;
  Ref<Object> hintButton;
  /// The age-rating notice, and the badge that opens it.
  Ref<Object> panel_Cadpa;
  Ref<Object> Cadpa;
  Ref<Object> forumLinkText;
  Ref<Toggle> consentToggle;
  Ref<Toggle> hinttoggle;
  Ref<Toggle> lowModeToggle;
  Ref<RequestStoreReview> _RequestStoreReview;

  void StartTitle();
  /// Goes to the avatar editor on the first run and to the city after that, unless consent is wanted and missing.
  void StartScene();

  void onToggleChange();
  void onHintToggleChange();
  void onLowModeToggleChange();

  void openURL(const std::string& url);
  void OnClickCadpa(bool show) { panel_Cadpa->SetActive(show); }
  void OnClickHint(bool show);
  /// Opens the game's forum post, in the forum's app where that is installed.
  void OnOpenHint();
  void ShowDeleteDataPanel(bool active);

  /// Closes the settings on "Menu", and answers whether they were open.
  bool Check_Settings();

 private:
  void OnStart() override;
  void OnFrame() override { Check_Settings(); }
  void ApplyFeatureFlags();
};

}  // namespace vandrel
