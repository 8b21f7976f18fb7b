/*
 * Flies pooled bullets and finds what they hit by raycast. A frame first looks along the path
 * ahead; a hit goes to `ProjectileManager` for damage and the bullet returns to its pool,
 * otherwise it moves, fades and ages. `P01` skips that whole step for part of its flight.
 */
#include "combat/projectiles/projectile.h"

#include "combat/bosses/boss_deer_hit_checker.h"
#include "combat/pools/pool_manager.h"
#include "combat/projectiles/projectile_manager.h"
#include "framework/data/constant_scriptable.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

/// How far past one frame's travel a bullet looks.
constexpr float kLookAhead = 0.1f;

bool LetsBulletsThrough(const Object& object) {
  return object.HasTag("Wall") ||
         (object.HasTag(ConstantScriptable::Tag_Grabbable) && EraManager::CurrentEra() == EraType::Space);
}

}  // namespace

void Projectile::Initialize(const ProjectileData& data) {
  projectileData = data;
  object.SetPosition(data.startPosition);
  object.LookAlong(data.direction);
  // Tips the object's up axis onto the flight direction, so `UpdateMe` has to move it in world
  // space.
  object.Rotate(Euler(90, 0, 0));
  projectileData.position = object.Position();
  object.SetLayer(ProjectileManager::projectileLayer);
  InitializeSpecific();
}

void Projectile::Destroy() { PoolManager::ReturnObjectToPool(projectileData.templateName, object); }

void Projectile::UpdateMe() {
  ProjectileData& data = projectileData;
  const float travel = data.speed * Time::Delta();
  // Looking before moving keeps a fast bullet from jumping a thin object: at speed 50, a 0.02 s
  // frame moves it 1 and looks 1.1 ahead.
  if (StrikeWithin(kLookAhead + travel)) return Destroy();

  object.Translate(data.direction * travel, Space::World);
  data.position = object.Position();
  // Taken before this frame's time comes off, so the first frame has full strength; with 1.5 of 3
  // seconds left it is half.
  data.lifePercentage = data.lifetime / data.sourceLifeTime;
  data.strength = data.sourceStrength * data.lifePercentage;
  data.lifetime -= Time::Delta();
  if (data.lifetime <= 0) Destroy();
}

bool Projectile::StrikeWithin(float distance) {
  const auto hit = Physics::Raycast(object.Position(), projectileData.direction, distance, projectileData.HitLayerMask);
  if (!hit) return false;
  const Object& struck = hit->collider->object;
  if (LetsBulletsThrough(struck)) return false;
  if (struck.HasTag("BossDeerHitChecker")) {
    if (const auto checker = struck.Get<BossDeerHitChecker>()) checker->OnHit();
    return false;
  }
  hitData = ProjectileManager::RayCastHitToHitData(*hit);
  ProjectileManager::ProjectileDamage(projectileData, hitData);
  return true;
}

void P01::Initialize(const ProjectileData& data) {
  Projectile::Initialize(data);
  firedTime = Time::Now();
}

void P01::UpdateMe() {
  const float age = Time::Now() - firedTime;
  // Skipping the base step also stops the ageing and the hit test, so the default hang from 0.1 s
  // to 1 s adds about 0.9 s to its life.
  if (age < stopTime || age > waitTime) Projectile::UpdateMe();
}

}  // namespace vandrel
