/*
 * Turns the attack button into a kick, a blow or a beam, by state and era. The press switches on
 * InAttackCollider, and the release clears the collider and both animators' flags, whatever the
 * state has become meanwhile. In space a press in the Normal state starts the beam, UpdateMe keeps
 * it firing, and AttackBeam_Finish ends it, with a Shot2 if it was charged. OnStart has to come
 * first, since it fetches the player, the ray and the gun data.
 */
#include "player/v_attack.h"

#include "combat/projectiles/projectile_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/human/v_human.h"
#include "player/ray_controller.h"
#include "player/skins/v_mesh.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

bool InSpace() { return EraManager::CurrentEra() == EraType::Space; }

}  // namespace

void VAttack::OnStart() {
  d = VandrelManager::Instance();
  RayCTRL = d->HeadControllerScript->RayCTRL;
  const auto& guns = DataAssetManager::EffectData().EffectGunList;
  fireInterval = guns[GunType::Shot1].FireInterval;
  fireSFX_1 = guns[GunType::Shot1].FireSFX.Get();
  fireSFX_2 = guns[GunType::Shot2].FireSFX.Get();
}

void VAttack::GetButtonDown_Attack() {
  if (!d) return;
  if (VandrelManager::StateEquals(VSTATE::Normal)) {
    InSpace() ? AttackBeam_Start() : d->Animator_Normal->SetBool("IsAttacking", true);
  }
  lastAttackefTime = Time::Now();
  InAttackCollider->SetEnabled(true);
  if (!VandrelManager::StateEquals(VSTATE::Human)) return;
  // The human bear roars instead of striking, but the collider is already on by now.
  VandrelManager::CurrentSkin() == SkinType::Bear ? SoundManager::PlaySound(SoundNumber::BearRoar)
                                                  : d->VHumanScript->Attack();
}

void VAttack::GetButtonUp_Attack(bool isJump) {
  if (!d) return;
  // A jump in space skips this, so isShooting and the charge survive it, while the collider and
  // the flags below still go off.
  if (InSpace() && !isJump) AttackBeam_Finish();
  d->Animator_Normal->SetBool("IsAttacking", false);
  d->Animator_Human->SetBool("IsAttacking", false);
  InAttackCollider->SetEnabled(false);
  if (isJump && !d->VEquipCheckerScript->IsEquiped()) TouchButtonManager::Instance()->FinishAttack();
}

void VAttack::StateChanged(VSTATE state) {
  if (d && state != VSTATE::Human) d->Animator_Human->SetTrigger("VStateChanged");
}

void VAttack::UpdateMe() {
  if (InSpace()) AttackBeam_Update();
}

void VAttack::AttackBeam_Start() {
  isShooting = true;
  BeamList[0].lightning->SetActive(true);
  d->VMeshScript->AntlerFlash(true);
  chargeStartedTime = Time::Now();
}

void VAttack::AttackBeam_Update() {
  if (!isShooting) return;
  // lastFiredTime outlives the release, so quick taps cannot beat fireInterval.
  if (Time::Now() - lastFiredTime > fireInterval) {
    lastFiredTime = Time::Now();
    Fire(false);
  }
  // With for2chargeTime at 1, a beam begun at 10 s counts as charged just after 11 s.
  if (Time::Now() - chargeStartedTime > for2chargeTime) BeamList[1].lightning->SetActive(true);
}

void VAttack::AttackBeam_Finish() {
  isShooting = false;
  // The second lightning doubles as the charged flag, so it must be read before the loop puts it
  // out.
  if (BeamList[1].lightning->ActiveSelf()) Fire(true);
  d->VMeshScript->AntlerFlash(false);
  for (const Beam& beam : BeamList) beam.lightning->SetActive(false);
}

void VAttack::Fire(bool isShot2) {
  ProjectileManager::AddProjectile(isShot2 ? VAttackType::Shot2 : VAttackType::Shot1,
                                   isShot2 ? GunType::Shot2 : GunType::Shot1, beamStartTransform->Position(),
                                   RayCTRL->toTra->Position());
  SoundManager::PlaySound_PitchRandom(isShot2 ? fireSFX_2 : fireSFX_1, 10);
}

}  // namespace vandrel
