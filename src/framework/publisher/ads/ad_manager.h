#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class UIAnimation;

/// What a watched ad pays for.
enum class RewardType {
  /// The chest yields a premium weapon.
  Treasure = 0,
  /// A retry that keeps the equipment.
  Equip = 1,
};

/// A play scene's ad offers: the ad box, the treasure popup and the popup for an ad that failed.
class AdManager : public SingletonSerializedBehaviour<AdManager> {
 public:
  /// The ad box.
  Ref<Object> panel_Interstitial;
  Ref<Object> panel_Reward;
  Ref<UIAnimation> popup_Check;
  Ref<UIAnimation> popup_Failed;
  RewardType currentRewardType = RewardType::Treasure;

  /// Shows an ad and grants `type` once it has been seen. A failure leaves the game as it is, under `popup_Failed`.
  void ShowReward(RewardType type);
  void ShowInterstitial();

  // The treasure popup.
  void ShowPopupCheck();
  void ShowReward_Treasure() { ShowReward(RewardType::Treasure); }
  /// Opens the chest without an ad.
  void Get_Treasure();
  void CancelPopupCheck();
  void CancelledReward() { CancelPopupCheck(); }

  // The ad box.
  /// Takes the chest that comes with an interstitial.
  void Get_Inter_Box();
  void DeclineBox();

  /// Closes `popup_Failed` and the treasure popup under it, and resumes.
  void DismissFailure();

 private:
  void SucceededReward();
};

}  // namespace vandrel
