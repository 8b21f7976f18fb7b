#include "framework/publisher/ads/ad_manager.h"

#include "combat/item_drop_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/publisher/ads/lumoras_ad_mgr.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/ui_animation.h"
#include "player/equipment/v_equip_checker.h"
#include "player/v_treasure_checker.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void AdManager::ShowReward(RewardType type) {
  currentRewardType = type;
  BGMManager::StopBGM();
  // The device may answer after this scene has gone.
  const auto onSeen = [self = Ref(this)] {
    GameAdManager::Instance()->m_time = 0;
    if (self) self->SucceededReward();
    BGMManager::ResumeBGM();
  };
  const auto onFailed = [self = Ref(this)] {
    if (self) self->popup_Failed->SetActive(true);
    Log("lmad: show reward ad failed, request ads...");
    LumorasAdMgr::Instance()->GetInstPlugin().RequestInterstitial();
    BGMManager::ResumeBGM();
  };
  LumorasAdMgr::Instance()->GetInstPlugin().ShowInterstitial(onSeen, onFailed);
}

void AdManager::SucceededReward() {
  const Ref<VandrelManager> player = VandrelManager::Instance();
  if (currentRewardType == RewardType::Equip) {
    TimeScaleManager::ToOne();
    if (player) player->VEquipCheckerScript->SaveEquip();
    return SceneChanger::Reload();
  }
  // Hidden first, so that the game resumes unless another screen is still up.
  popup_Check->SetActive(false);
  TimeScaleManager::ToOne();
  if (player) {
    if (const Ref<ItemDropManager> drops = ItemDropManager::Instance()) drops->isEquipPro = true;
    player->VTreasureChecker->TreasureOpen();
  }
}

void AdManager::ShowInterstitial() { GameAdManager::Instance()->ShowInterstitial(); }

void AdManager::ShowPopupCheck() {
  TimeScaleManager::ToZero();
  popup_Check->SetActive(true);
}

void AdManager::Get_Treasure() {
  CancelPopupCheck();
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) player->VTreasureChecker->TreasureOpen();
}

void AdManager::CancelPopupCheck() {
  popup_Check->SetActive(false);
  TimeScaleManager::ToOne();
}

void AdManager::Get_Inter_Box() {
  if (const Ref<ItemDropManager> drops = ItemDropManager::Instance()) drops->DropTreasure(VandrelManager::VPosition());
  ShowInterstitial();
  DeclineBox();
}

void AdManager::DeclineBox() {
  panel_Interstitial->SetActive(false);
  TimeScaleManager::ToOne();
}

void AdManager::DismissFailure() {
  popup_Failed->SetActive(false);
  CancelPopupCheck();
}

}  // namespace vandrel
