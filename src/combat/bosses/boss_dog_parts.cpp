/*
 * Turns hits on the boss's parts into damage to the boss, and broken parts into its reactions.
 * GetDamage passes on a share and then lowers the part's own health; Destroy plays the effect,
 * tells BossDog, and finishes what is particular to that part. The hologram, voices and animator
 * hook are small helpers beside it.
 */
#include "combat/bosses/boss_dog_parts.h"

#include "combat/bosses/boss_dog_only.h"
#include "combat/effects/effect_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "framework/props/auto_rotate.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

/// Two cars, two arms and the dog make up the boss's health.
constexpr float kShares = 5;
constexpr float kRoundingHP = 0.01f;
constexpr float kPitchSpread = 10;

}  // namespace

void BossDogHitBox::GetDamage(float damage) {
  // A hit of 50 on a part with a Durability of 2 is worth 50 / 2 / 5 = 5 to the boss.
  const float share = damage / Durability / kShares;
  if (hitType == BossDogHitType::Dog) {
    bossDog->EnemyController().GetDamage(share);
  } else if (hitType == BossDogHitType::Sheep) {
    // The sheep passes nothing on, and once both arms are gone it can no longer be hurt.
    if (bossDog->BothArmBroken()) return;
  } else {
    if (damagedPer > canDamagePer) return;
    // The boss gets no more than what is left under the cap, while the full share is counted. At
    // 18 of 20, a share of 5 passes on 2 and brings the count to 23, after which further hits are
    // ignored.
    bossDog->EnemyController().GetDamage(Min(share, canDamagePer - damagedPer));
    damagedPer += share;
  }
  ObjectHasHealthBar::GetDamage(damage);
  // Rounding can put a car past its cap with a crumb of health left, which no later hit could take.
  if (HP > 0 && HP < kRoundingHP) {
    HP = 0;
    Destroy();
  }
}

void BossDogHitBox::Destroy() {
  // Cleared before anything else happens, so a part breaks once. Only the sheep's timer sets it
  // again.
  if (!std::exchange(canDestroy, false)) return;
  EffectManager::EffectPlay(bossDog->DestroyedEfectType, object.Position());
  bossDog->HitBoxDestroyed(hitType);
  Object& part = *object.Parent();
  switch (hitType) {
    case BossDogHitType::Sheep:
      After(waitNextTime, [this] {
        canDestroy = true;
        // Full health again lets the sheep be broken, and the boss knocked down, repeatedly.
        HP = 100;
      });
      break;
    case BossDogHitType::PoliceCarR:
    case BossDogHitType::PoliceCarL:
      Tweens::LocalRotate(part, part.LocalEulerAngles() + bossDog->RotateCarAngles, bossDog->RotatedDuration,
                          Turn::Beyond360);
      SoundManager::PlaySound_PitchRandom(SoundNumber::CarSpin, kPitchSpread);
      break;
    case BossDogHitType::Dog:
      part.Get<BossDogOnly>()->Die();
      break;
    case BossDogHitType::Other:
      break;
  }
}

void BossDogHolo::GetDamage(float) { autoRotate->RotationSpeed += addRotateSpeed; }

void DogSounds::OnMessage(std::string_view method, std::string_view argument) {
  // The argument must be a number within DogVoices, since both the conversion and the lookup throw
  // otherwise.
  if (method == "_DogVoicePlay") _DogVoicePlay(std::stoi(std::string(argument)));
}

void BossDogArmTransition::OnStateExit(Animator& animator) const {
  if (const auto dog = animator.object.Get<BossDog>()) dog->ReturnArms();
}

}  // namespace vandrel
