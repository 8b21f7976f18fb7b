#include "framework/publisher/ads/ad_manager.h"

#include "combat/item_drop_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/layers.h"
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
namespace {

/// From the player's middle to a gift chest's: clear of a deer's body and of the chest's own, and well inside the
/// chest's reach, so that the player can take it at once.
constexpr float kChestDistance = 1.9f;
constexpr float kChestHalfWidth = 0.7f;
constexpr float kGroundBelow = 4;
const LayerMask kSolid = LayerMask::Of(Layer::Default, Layer::Ground, Layer::Vehicle);

/// On the ground beside the player: a little to one side ahead of the camera, where the player's body does not hide it,
/// if there is room, else to a side or behind. Where there is room nowhere, it is the player's own place, as before.
Vec3 BesideThePlayer() {
  constexpr float kAside = 40;
  const Vec3 middle = VandrelManager::VPosition();
  const Ref<Camera> camera = Camera::Main();
  const Vec3 ahead = Normalized(Flat(camera ? camera->object.Forward() : kForward));
  if (ahead == kZero) return middle;
  const Vec3 right = Cross(kUp, ahead);
  const Quat turn = AngleAxis(kAside, kUp);
  for (const Vec3& way : {turn * ahead, Inverse(turn) * ahead, right, -right, -ahead}) {
    if (Physics::SphereCast(middle, kChestHalfWidth / 2, way, kChestDistance + kChestHalfWidth, kSolid,
                            Triggers::Ignore)) {
      continue;
    }
    const Vec3 spot = middle + way * kChestDistance;
    if (const auto ground = Physics::Raycast(spot + kUp, kDown, 1 + kGroundBelow, kSolid, Triggers::Ignore)) {
      return ground->point;
    }
  }
  return middle;
}

}  // namespace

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
  if (const Ref<ItemDropManager> drops = ItemDropManager::Instance()) drops->DropTreasure(BesideThePlayer());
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
