/*
 * Holds the player together: it finds parts at wake and passes each change of CurrentSTATE to
 * StateChanged, which sets up the hit box, camera, human, head and touch buttons as the new state
 * needs. The Become methods check that the present state allows the change, set the new one and
 * leave the setup to that callback. Reposition is the shared path of the teleports: off the mount,
 * back to the deer, move the root, then bring the head and puppet along.
 */
#include "player/vandrel_manager.h"

#include "combat/bosses/boss_deer_manager.h"
#include "combat/effects/impact_manager.h"
#include "combat/pools/pool_manager.h"
#include "combat/projectiles/projectile_manager.h"
#include "engine/core/application.h"
#include "engine/host/screen.h"
#include "framework/data/data_asset_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/puppet/puppet.h"
#include "player/camera/cam_target_controller.h"
#include "player/camera/v_photo.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/human/v_grab_checker.h"
#include "player/human/v_human.h"
#include "player/skins/skin_animation_manager.h"
#include "player/skins/v_mesh.h"
#include "player/v_attack.h"
#include "player/v_hitbox.h"
#include "player/v_rider.h"
#include "player/v_status.h"
#include "world/city_timeline_manager.h"
#include "world/space_manager.h"
#include "world/zone_manager.h"

namespace vandrel {
namespace {

constexpr int kFrameRate = 60;
constexpr Vec3 kHighInTheAir{0, 1000, 0};

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// can hold outside ASCII.
std::string LowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

VSTATE VandrelManager::CurrentSTATEValue() {
  const auto player = Instance();
  return player ? player->CurrentSTATE.Value() : VSTATE::Normal;
}

SkinType VandrelManager::CurrentSkin() {
  const auto player = Instance();
  // Also answers Deer while VMeshScript is still unset, as it is before OnWake has found it.
  return player && player->VMeshScript ? player->VMeshScript->CurrentSkinType() : SkinType::Deer;
}

void VandrelManager::SetCurrentSkin(SkinType skin) {
  if (const auto player = Instance()) player->VMeshScript->SetCurrentSkinType(skin);
}

Vec3 VandrelManager::VPosition() {
  const auto player = Instance();
  return player ? player->VHitboxScript->object.Position() : kZero;
}

Vec2 VandrelManager::MoveInput() {
  return TimeScaleManager::TimeScale() == 0 || StateEquals(VSTATE::Dead) ? Vec2() : InputUtility::LeftStick();
}

void VandrelManager::InPauseCollider(bool active) {
  if (const auto player = Instance()) player->inPauseCollider->SetEnabled(active);
}

void VandrelManager::OnWake() {
  SingletonBehaviour::OnWake();
  // InPauseCollider looks the player up through Instance(), so the base class wakes first.
  InPauseCollider(false);
  Application::Current().SetTargetFrameRate(kFrameRate);
  PoolManager::Initialize();
  ProjectileManager::Initialize();
  ImpactManager::Initialize();

  CamTargetCTRL = object.Get<CamTargetController>();
  VMeshScript = object.Get<VMesh>();
  VPhotoScript = object.Get<VPhoto>();
  VAttackScript = object.Get<VAttack>();
  VStatusScript = object.Get<VStatus>();

  CurrentSTATE.SetValue(VSTATE::Normal);
  // Called by hand, with the handler added only afterwards, so the parts are set up once for
  // Normal whether or not SetValue reports a change.
  StateChanged(VSTATE::Normal);
  CurrentSTATE.mChanged.Add(*this, &VandrelManager::StateChanged);
}

void VandrelManager::OnStart() {
  IsNoDamage = DataAssetManager::VANDRELSetting().NoDamage;
  IsMaxPower = DataAssetManager::VANDRELSetting().MaxPower;
  Run(AfterStart());
  HuaweiSpeedhackSpecial();
}

Routine VandrelManager::AfterStart() {
  co_await NextFrame();
  if (const Settings* settings = SettingsManager::DSettings()) ProjectorScript->SetEnabled(!settings->LowLoadMode);
}

/// Some phones cannot fill their own screens at the full frame rate.
void VandrelManager::HuaweiSpeedhackSpecial() {
  const HostInfo& device = Host::Current().Info();
  const std::string name = LowerCase(device.deviceName), model = LowerCase(device.deviceModel);
  LogWarning("[SYS:deviceName]{}\n[SYS:deviceModel]{}", name, model);
  for (const char* maker : {"huawei", "hornor"}) {
    // A match in the device name is enough, while one in the model also needs a screen more than
    // 900 pixels high. Min only ever lowers the scale: 1 becomes 0.7, but 0.5 stays.
    if (name.find(maker) != name.npos || (model.find(maker) != model.npos && Screen::Height() > 900)) {
      Quality().renderScale = Min(Quality().renderScale, 0.7f);
    }
  }
}

// Ends the selfie, the attacks and the grab before the switch sets up the new state, so that a
// button held through the change doesn't carry its action over. The parts used here must be in
// place by the first call, which comes from OnWake.
void VandrelManager::StateChanged(VSTATE state) {
  const auto touch = TouchButtonManager::Instance();
  VEquipCheckerScript->ChangeEquipPosition_ByState(state);
  VMeshScript->ChangeSkin_ByState();
  VPhotoScript->DoSelfie(false);
  VAttackScript->StateChanged(state);
  AttackFinish();
  VGrabCheckerScript->GetButtonUp_Human();
  touch->FinishAttack();

  switch (state) {
    case VSTATE::Normal:
      touch->FinishDash();
      VHitboxScript->SetHitBoxPoint_Normal();
      CamTargetCTRL->ChangeCamPosi_Normal();
      VHumanScript->Activate(false);
      HeadControllerScript->ActivateVandrelMode();
      break;
    case VSTATE::Ragdoll:
      VMeshScript->SkinReset(true);
      CamTargetCTRL->ChangeCamPosi_Ragdoll();
      break;
    case VSTATE::Ride:
      VHumanScript->Activate(false);  // Or its capsule would shove the mount.
      CamTargetCTRL->ChangeCamPosi_Ride();
      touch->ButtonSetActive_Neck(false);
      break;
    case VSTATE::Human:
      VHitboxScript->SetHitBoxPoint_Human();
      CamTargetCTRL->ChangeCamPosi_Human();
      VHumanScript->Activate(true);
      touch->ButtonSetActive_Neck(false);
      HeadControllerScript->DisactivateVandrelMode();
      break;
    case VSTATE::Dead:
      EnterDead();
      break;
    // These two need no more than the common steps above.
    case VSTATE::Grab:
    case VSTATE::Photo:
      break;
  }
}

void VandrelManager::EnterDead() {
  TouchButtonManager::Instance()->AllButtonSetActive(false);
  VMeshScript->SkinReset(false);
  // Death starts the ragdoll itself, unlike the Ragdoll state, whose case in StateChanged only
  // resets the skin and moves the camera.
  HeadControllerScript->ActivateRagDoll(true);
  CamTargetCTRL->ChangeCamPosi_Ragdoll();
  BGMManager::PlayInDead();
  TouchButtonManager::Instance()->ButtonSetActive_Neck(false);
  if (const auto cutScenes = CityTimelineManager::Instance()) cutScenes->Dead();
  if (const auto space = SpaceManager::Instance()) space->Dead();
  if (const auto bossDeer = BossDeerManager::Instance()) bossDeer->Dead();
}

void VandrelManager::BecomeDeerFrom(VSTATE fromState) {
  if (!VHumanScript->IsPlayingAnim && StateEquals(fromState)) CurrentSTATE.SetValueIfNotEqual(VSTATE::Normal);
}

void VandrelManager::BecomeHuman() {
  if (!StateEquals(VSTATE::Normal)) return;
  // The state goes first, because StateChanged activates the human that is to roll.
  CurrentSTATE.SetValueIfNotEqual(VSTATE::Human);
  SkinAnimationManager::SetTriger_Human("Roll");
  SoundManager::PlaySound(SoundNumber::Roll);
}

void VandrelManager::BecomePhoto() {
  // A second call leaves photo mode, and leads to Normal even if the player was Human before. From
  // Ride, Ragdoll, Grab or Dead the call does nothing.
  if (StateEquals(VSTATE::Photo)) return BecomeDeerFrom(VSTATE::Photo);
  if (StateIsNormalOrHuman()) CurrentSTATE.SetValueIfNotEqual(VSTATE::Photo);
}

void VandrelManager::AttackFinish() {
  VAttackScript->GetButtonUp_Attack(false);
  VEquipCheckerScript->GetButtonUp_Attack();
  VRiderScript->GetButtonUp_Attack();
}

void VandrelManager::SetPosition(ZoneType zone) {
  Reposition([zone] { ZoneManager::Instance()->DeerPositionSet(zone); });
}

void VandrelManager::SetPosition_Air() {
  Reposition([this] { object.SetPosition(kHighInTheAir); });
}

void VandrelManager::SetStartPosition() {
  SoundManager::PlaySound(SoundNumber::Respawn);
  UIManager::Instance()->FadeIn->FadeInStart();
  SetPosition(ZoneType::Other);
}

void VandrelManager::Reposition(const std::function<void()>& place) {
  // Getting off comes first, so that the next line reads the state as it is after dismounting.
  if (VRiderScript->CanDismount()) VRiderScript->GetButtonDown_Mount();
  // The present state is passed as fromState, so that test passes and even Dead returns to Normal;
  // only a gesture being played prevents it.
  StateEquals(VSTATE::Ragdoll) ? HeadControllerScript->DisactivateRagDoll() : BecomeDeerFrom(CurrentSTATEValue());
  VandrelPuppet->mappingWeight = 0;
  place();
  // The head goes back to its parent's origin and loses its speed, so that a fall doesn't go on at
  // the new place. The pelvis is adjusted last, once the root and head are there.
  HeadControllerScript->object.SetLocalPosition(kZero);
  HeadControllerScript->rig->SetVelocity(kZero);
  HeadControllerScript->ModifyPuppetPelvisPosition();
}

}  // namespace vandrel
