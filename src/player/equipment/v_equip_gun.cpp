#include "player/equipment/v_equip_gun.h"

#include "combat/damage_manager.h"
#include "combat/projectiles/projectile_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/sound_manager.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/ray_controller.h"
#include "player/vandrel_manager.h"
#include "world/camera_shake.h"

namespace vandrel {
namespace {

constexpr float kPitchSpread = 10;
/// How far short of the aimed-at surface a shot starts when the muzzle is already in it.
constexpr float kShortOfSurface = 0.05f;

/// Tops `systems` up to one copy of `effect` under each parent.
void CopyUnderEach(const Template& effect, const Refs<Object>& parents, Refs<ParticleSystem>& systems) {
  if (!effect || systems.size() >= parents.size()) return;
  for (size_t i = systems.size(); i < parents.size(); ++i) {
    const Object& copy = effect.Instantiate({parents[i]->Position(), parents[i]->Rotation(), parents[i]});
    if (const auto system = copy.GetInChildren<ParticleSystem>()) systems.push_back(system);
  }
}

}  // namespace

void VEquip_Gun::OnEquip() {
  VEquipment::OnEquip();
  Setup();
}

void VEquip_Gun::Setup() {
  effect_Gun = DataAssetManager::EffectData().EffectGunList[gunType];
  CopyUnderEach(effect_Gun.FireFXPrefab, FireFXParent, FireFXList);
  CopyUnderEach(effect_Gun.ShellFXPrefab, ShellFXParent, ShellFXList);
  if (const auto player = VandrelManager::Instance()) {
    RayCTRL = player->HeadControllerScript->RayCTRL;
    holder = player->VEquipCheckerScript;
  }
}

void VEquip_Gun::FixedUpdateMe() {
  if (!IsUsing || Time::Now() - lastFiredTime <= effect_Gun.FireInterval) return;
  lastFiredTime = Time::Now();
  Fire();
}

void VEquip_Gun::Fire() {
  if (holder) holder->Fire();
  const Vec3 muzzle = FireFXOnly(), aim = AimPoint();
  ProjectileManager::AddProjectile(VAttackType, gunType, ShotStart(muzzle, aim), aim);
}

Vec3 VEquip_Gun::ShotStart(Vec3 muzzle, Vec3 aim) {
  // Pressed up against a big target the muzzle can end up inside its collider, past the surface in the sights: a
  // bullet from there would pass over what it starts in, or fly back away from it. It leaves at the surface instead.
  const Vec3 sight = aim - Camera::Main()->object.Position();
  if (Dot(aim - muzzle, sight) > 0) return muzzle;
  return aim - Normalized(sight) * kShortOfSurface;
}

Vec3 VEquip_Gun::AimPoint() const {
  if (!RayCTRL) return object.Position() + Camera::Main()->object.Forward() * 30;
  return RayCTRL->IsStickable() ? RayCTRL->stickPosi : RayCTRL->toTra->Position();
}

Vec3 VEquip_Gun::FireFXOnly() {
  Vec3 from = object.Position();
  if (const auto player = VandrelManager::Instance(); player && player->CameraShakeScript) {
    player->CameraShakeScript->Shake();
  }
  const size_t i = currentGunIndex;
  if (i < FireFXList.size()) FireFXList[i]->Play();
  if (i < FireFXParent.size()) from = FireFXParent[i]->Position();
  if (i < ShellFXList.size()) ShellFXList[i]->Emit(1);
  currentGunIndex = i + 1 < FireFXParent.size() ? i + 1 : 0;
  SoundManager::PlaySound_PitchRandom(effect_Gun.FireSFX, kPitchSpread);
  DeerBlowOff();
  return from;
}

void VEquip_Gun::DeerBlowOff() {
  const auto player = VandrelManager::Instance();
  if (!player || !player->VandrelPuppetNeckRigidbody) return;
  DamageManager::BlowOff(*player->VandrelPuppetNeckRigidbody, -Camera::Main()->object.Forward(),
                         DataAssetManager::Constant().FORCE_SMALL);
}

}  // namespace vandrel
