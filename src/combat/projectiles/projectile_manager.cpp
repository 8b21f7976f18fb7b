/*
 * Turns a gun type into a flying shot and a shot's hit into damage. The player and enemy overloads
 * of `AddProjectile` fill in a `ProjectileData` with their own hit mask, and both end in the
 * third, which picks the pool and behaviour, takes an object and starts it. Bullets come back
 * through `ProjectileDamage` when they strike.
 */
#include "combat/projectiles/projectile_manager.h"

#include "combat/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/pools/pool_manager.h"
#include "combat/projectiles/projectile.h"
#include "combat/projectiles/shell.h"
#include "combat/projectiles/sushi_bomb.h"
#include "engine/core/enum.h"
#include "framework/data/data_asset_manager.h"

namespace vandrel {
namespace {

constexpr char kFolder[] = "Projectiles/";
constexpr float kP01Speed = 10;

// Pool names and how many objects each starts with. The names have to match those `AmmunitionOf`
// returns, since both are looked up under `kFolder`.
constexpr std::pair<const char*, int> kPools[] = {
    {"DefaultBullet", 100}, {"Grenade", 20},   {"RabbitGun", 20}, {"GLA01", 20}, {"Revolver", 20}, {"P01", 20},
    {"SMG02", 20},          {"DMR01", 20},     {"GAT01", 20},     {"EG01", 20},  {"Shot1", 20},    {"Shot2", 20},
    {"SushiBomb", 10},      {"FishWater", 30},
};

struct Tally {
  int shots = 0;
};

template <class Behaviour>
IProjectile& Attach(Object& object) {
  return object.Add<Behaviour>();
}

// Where a gun's object comes from and which behaviour is put on it. A gun that names only a pool
// flies as a `DefaultBullet`.
struct Ammunition {
  std::string pool;
  IProjectile& (*attach)(Object&) = Attach<DefaultBullet>;
};

Ammunition AmmunitionOf(GunType gun) {
  switch (gun) {
    case GunType::RabbitGun:
      return {"RabbitGun", Attach<RabbitGun>};
    case GunType::Grenade:
      return {"Grenade", Attach<Grenade>};
    case GunType::GLA01:
      return {"GLA01", Attach<GLA01>};
    case GunType::DLC_GoldenGun:
      return {"DefaultBullet", Attach<GoldenGun>};
    case GunType::DLC_Sushi:
      return {"SushiBomb", Attach<SushiBomb>};
    case GunType::FishWater:
    case GunType::Revolver:
    case GunType::P01:
    case GunType::GAT01:
    case GunType::DMR01:
    case GunType::SMG02:
    case GunType::EG01:
    case GunType::Shot1:
    case GunType::Shot2:
      // The enumerator's own name is the pool's name here, so renaming one means renaming its
      // entry in `kPools`.
      return {std::string(EnumName(gun))};
    case GunType::FT01:
    case GunType::LMG01:
    case GunType::Rocketpods:
    case GunType::LA:
      return {"SMG02"};
    default:
      return {"DefaultBullet"};
  }
}

}  // namespace

void ProjectileManager::Initialize() {
  Reset();
  Object::Create("Projectiles");
  for (const auto& [name, amount] : kPools) PoolManager::CreatePool(kFolder, name, amount);
}

void ProjectileManager::Reset() { ProcessState<Tally>().shots = 0; }

int ProjectileManager::projectileCounter() { return ProcessState<Tally>().shots; }

void ProjectileManager::AddProjectile(VAttackType type, GunType gun, Vec3 from, Vec3 to) {
  AddProjectile(gun, {.VAttackType = type, .HitLayerMask = hitLayerMask_FromDeer}, from, to);
}

void ProjectileManager::AddProjectile(const EnemyAttack& attack, GunType gun, Vec3 from, Vec3 to, float speed) {
  ProjectileData data{.IsDeersAttack = false, .EAttack = attack, .HitLayerMask = hitLayerMask_FromEnemy};
  // Zero leaves the default of 50 from `ProjectileData`.
  if (speed != 0) data.speed = speed;
  AddProjectile(gun, std::move(data), from, to);
}

void ProjectileManager::AddProjectile(GunType gun, ProjectileData data, Vec3 from, Vec3 to) {
  const Ammunition ammunition = AmmunitionOf(gun);
  data.direction = Normalized(to - from);
  data.startPosition = from;
  data.endPosition = to;
  // The starting values are kept because a bullet works out its fading strength as a share of
  // them; a change to strength or lifetime after this point would skew that share.
  data.sourceStrength = data.strength;
  data.sourceLifeTime = data.lifetime;
  // `Destroy` reads this name to return the object to the pool it was taken from.
  data.templateName = ammunition.pool;
  if (gun == GunType::P01) data.speed = kP01Speed;

  // Counted before the pool is asked, so a shot that gets no object still counts.
  ++ProcessState<Tally>().shots;
  if (const Ref<Object> object = PoolManager::GetOrLoad(kFolder, data.templateName)) {
    ammunition.attach(*object).Initialize(data);
  }
}

HitData ProjectileManager::RayCastHitToHitData(const RayHit& hit) {
  return {hit.collider, true, hit.collider->object, hit.normal, hit.point, hit.distance};
}

void ProjectileManager::ProjectileDamage(const ProjectileData& data, const HitData& hit) {
  if (!hit.hitObject) return;
  if (data.IsDeersAttack) {
    // The effect is played here only when the damage call answers false. The player's is looked up
    // by attack type, while an enemy's attack carries its own.
    if (DamageManager::DamageFromDeer(*hit.collider, data.VAttackType, hit.position)) return;
    EffectManager::EffectPlay(DataAssetManager::DeerAttackData().AttackList[data.VAttackType].effectType, hit.position);
  } else if (!DamageManager::DamageFromEnemy(*hit.collider, data.EAttack, hit.position)) {
    EffectManager::EffectPlay(data.EAttack.effectType, hit.position);
  }
}

}  // namespace vandrel
