/*
 * Runs a speed gauge, a turn that follows the camera, and the cannons, each on its own. Using the
 * cannons only sets a flag; the fixed step does the shooting, paced by the gun's interval.
 */
#include "vehicles/robot.h"

#include "combat/projectiles/projectile_manager.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/data/data_asset_manager.h"
#include "framework/transform_extension.h"
#include "framework/ui/sound_manager.h"
#include "player/vandrel_manager.h"
#include "world/speed_effect.h"

namespace vandrel {

namespace {

constexpr float kRange = 150;

}  // namespace

void RoboSpeedMeter::UpdateMe() {
  const auto measure = VandrelManager::Instance()->SpeedEffectScript;
  speedMeter->fillAmount = measure ? InverseLerp(0, maxSpeed, Length(measure->speed)) : 0;
}

void RoboTargetRotate::LateUpdateMe() {
  TransformExtension::SetEulerAngleY(object, Camera::Main()->object.EulerAngles().y - 90);
}

void RoboCannons::FixedUpdateMe() {
  const auto& gun = DataAssetManager::EffectData().EffectGunList[GunType::RoboGun];
  // `lastShotTime` outlives a release, so quick presses cannot beat the interval. It begins at
  // minus infinity, so the first shot goes at once.
  if (!firing || Time::Now() - lastShotTime <= gun.FireInterval) return;
  lastShotTime = Time::Now();
  // The count carries on between bursts, so two muzzles alternate throughout. The remainder needs
  // at least one muzzle.
  ParticleSystem& muzzle = *muzzles[shots++ % muzzles.size()];
  const Object& view = Camera::Main()->object;
  // From abreast of the robot, so that it never aims at something behind itself.
  const Ray sight{view.Position() + Project(muzzle.object.Position() - view.Position(), view.Forward()),
                  view.Forward()};
  const auto hit = Physics::Raycast(sight.origin, sight.direction, kRange, ProjectileManager::hitLayerMask_FromDeer,
                                    Triggers::Ignore);
  // On a miss the shot goes to the point 150 along the sight line, so it still heads for the
  // middle of the screen.
  ProjectileManager::AddProjectile(VAttackType::RoboGun, GunType::RoboGun, muzzle.object.Position(),
                                   hit ? hit->point : sight.At(kRange));
  muzzle.Play();
  SoundManager::PlaySound(gun.FireSFX);
}

}  // namespace vandrel
