/*
 * Turns hits into lost health and, at zero, into a wreck. The overloads of `GetDamage` funnel into
 * the virtual one that takes only a damage, which either updates the bar or calls the virtual
 * `Destroy`. A break starts with `MarkBroken`, whose `hasBreak` makes later hits do nothing, and
 * ends with the fracture; subclasses change what happens around those two steps.
 */
#include "combat/object_has_health_bar.h"

#include "combat/effects/effect_manager.h"
#include "combat/health_bar_manager.h"
#include "combat/item_drop_manager.h"
#include "framework/data/data_asset_manager.h"
#include "packages/fracture/fracture.h"
#include "packages/tween/tweens.h"
#include "player/v_input_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

constexpr float kRumbleSeconds = 0.1f;
constexpr float kChestDurability = 1;
constexpr float kLargeExplosionDurability = 2;

void SetCutFaces(Object& object) { object.GetOrAdd<FractureOptions>().cutFace.mapping = Vec4(1); }

}  // namespace

void ObjectHasHealthBar::OnStart() {
  if (!explodeObject) explodeObject = object;
  if (!HPDisplayObj) HPDisplayObj = object;
  originalScale = object.LocalScale();
}

// True means that the hit was passed on, not that it hurt: an invincible or broken object also
// answers true. An interval of zero or less skips the timing and leaves `lastDamagedTime` alone.
bool ObjectHasHealthBar::GetDamage(float damage, float damageInterval) {
  if (!Enabled()) return false;
  if (damageInterval > 0) {
    if (Time::Now() - lastDamagedTime <= damageInterval) return false;
    lastDamagedTime = Time::Now();
  }
  GetDamage(damage);
  return true;
}

void ObjectHasHealthBar::GetDamage(VAttackType type) {
  const DeerAttack& attack = DataAssetManager::DeerAttackData().AttackList[type];
  GetDamage(attack.Damage, attack.DamageInterval);
}

void ObjectHasHealthBar::GetDamage(float damage) {
  if (hasBreak) return;
  // Zero damage skips the health, rumble and shake below but still shows the bar.
  if (isInvincible) damage = 0;
  if (damage != 0) {
    // Without durability the first real hit breaks it, which also keeps the division below from
    // dividing by zero.
    if (Durability <= 0) return Destroy();
    // With a `Durability` of 2, a hit of 50 takes 25 from `HP`, so 100 health lasts for 200
    // damage.
    HP -= damage / Durability;
    if (HP <= 0) return Destroy();
    VInputManager::Vibrate(0, 0.5f, kRumbleSeconds);
    if (damage > 1) Shake();
  }
  // The bar gets whole numbers: 0.6 health shows as 0 although the object still stands.
  HealthBarManager::DisplayHealthBar(HPDisplayObj ? *HPDisplayObj : object, static_cast<int>(HP), damage);
}

void ObjectHasHealthBar::Destroy() {
  // Must come first: it fills in `HPDisplayObj` and `explodeObject`, which are dereferenced below.
  MarkBroken(HealthBarManager::kNoNumber);
  if (const auto thrill = ThrillManager::Instance()) thrill->AddThrill(Durability + ThrillManager::kBaseThrill);
  if (const auto drops = ItemDropManager::Instance(); drops && Durability >= kChestDurability) {
    drops->DropItem_Random(HPDisplayObj->Position());
  }
  AddFractureOption();
  Fracture::Explode(*explodeObject);
}

void ObjectHasHealthBar::MarkBroken(float shownDamage) {
  // It may be struck in the frame that made it, before it has started.
  if (!explodeObject) explodeObject = object;
  if (!HPDisplayObj) HPDisplayObj = object;

  VInputManager::Vibrate(1, 1, kRumbleSeconds);
  HP = 0;
  hasBreak = true;
  // Ends a running shake before the object is fractured.
  shake.Complete();
  HealthBarManager::DisplayHealthBar(*HPDisplayObj, 0, shownDamage);
  EffectPlay();
}

void ObjectHasHealthBar::EffectPlay() {
  // Zero durability means no explosion at all; below 2 it is the medium one, from 2 up the large
  // one.
  if (Durability == 0) return;
  const bool large = Durability >= kLargeExplosionDurability;
  EffectManager::EffectPlay(large ? EffectType::Explosion_L : EffectType::Explosion_M, object.Position());
}

void ObjectHasHealthBar::Shake() {
  // Finishes the previous shake first, so that two never work on the scale together; `Resize` then
  // restores the size recorded at the start.
  shake.Complete();
  shake = Tweens::ShakeScale(object, ShakeSetting::duration, shakeStrength).OnComplete([this] { Resize(); });
}

void ObjectHasHealthBar::AddFractureOption() { SetCutFaces(object); }

void HealthDunkleosteus::Destroy() {
  SteamAchievements::Unlock(ACHVType::Dunkleosteus);
  ObjectHasHealthBar::Destroy();
}

void ObejctHasHealthBarDestroyer::Destroy() {
  ObjectHasHealthBar::Destroy();
  // These are only switched off; they neither fracture nor give rewards of their own.
  for (const Ref<Object>& other : ExplodeObjects) {
    if (other) other->SetActive(false);
  }
}

void ObjectHasHealthBarWithEvent::Destroy() {
  // Listeners run while `hasBreak` is still false and the object is whole.
  destroyEvent();
  MarkBroken(0);
  Fracture::Explode(*explodeObject);
}

void DestroyOnStart::OnStart() {
  SetCutFaces(object);
  Fracture::Explode(object);
}

}  // namespace vandrel
