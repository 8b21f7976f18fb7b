/*
 * Takes changes of health, shows them as a percentage on the HUD bar and handles death. When
 * ChangeHP uses up the health it calls DeerDie, which gets the player off a mount, sets the Dead
 * state and throws the body. Once that state is set, further changes are ignored.
 */
#include "player/v_status.h"

#include "combat/damage_manager.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/tween/tweens.h"
#include "player/equipment/v_equip_checker.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr int kHeart = 30;

}  // namespace

void VStatus::OnStart() {
  hpBar = UIManager::Instance()->HPBar;
  hpBarOriginalScale = hpBar->object.LocalScale();
}

void VStatus::ChangeHP(float change) {
  if (VandrelManager::StateEquals(VSTATE::Dead)) return;
  // With a Durability of 2, a change of -30 takes 15.
  DeerHP += change / Durability;
  if (DeerHP <= 0) DeerDie();
  DeerHP = Min(DeerHP, MaxHP);

  hpBar->SetValue(static_cast<int>(DeerHP / MaxHP * 100));
  punch.Complete();
  punch = Tweens::PunchScale(hpBar->object, hpBarOriginalScale * 1.1f, 0.1f, 1, 0)
              .OnComplete([bar = hpBar, scale = hpBarOriginalScale] { bar->object.SetLocalScale(scale); });
}

void VStatus::ChangeHeartSize(int hearts) {
  MaxHP = kHeart * hearts;
  DeerHP = static_cast<float>(MaxHP);
}

void VStatus::DeerDie() {
  Log("DeerDie");
  VandrelManager& player = *VandrelManager::Instance();
  UIManager& hud = *UIManager::Instance();
  hud.DiedPanel->SetActive(true);
  if (player.VEquipCheckerScript->IsSavedEquipedItemIndex() && hud.WeaponSaveButton)
    hud.WeaponSaveButton->SetActive(false);
  DeerHP = 0;
  if (player.VRiderScript->CanDismount()) player.VRiderScript->GetButtonDown_Mount();
  player.CurrentSTATE.SetValueIfNotEqual(VSTATE::Dead);
  Run(ThrowBody());
}

Routine VStatus::ThrowBody() {
  // The throw waits for the end of the frame, after the change to Dead has turned the ragdoll on.
  co_await EndOfFrame();
  DamageManager::BlowOff(object.Up(), DataAssetManager::Constant().FORCE_SMALL);
}

}  // namespace vandrel
