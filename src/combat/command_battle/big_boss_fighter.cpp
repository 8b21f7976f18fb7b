/*
 * Runs one fighter's commands, health, shield and bars. `CommandInput` starts an animation once
 * the cool-down is over, and the animation's events come back through `OnMessage`. `AttackCheck`
 * hands a strike to the manager, which decides who suffers it and calls `Hit` on that fighter;
 * `GetDamage` then reports a loss to the manager. Fades and shakes are tweens, and a new one ends
 * its predecessor so that two never pull at the same thing.
 */
#include "combat/command_battle/big_boss_fighter.h"

#include "combat/command_battle/big_boss_fighter_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/sound_manager.h"
#include "packages/bars/value_bar.h"
#include "packages/fracture/fracture.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

constexpr float kEnemyAnimatorSpeed = 0.9f;
// `CommandInput` uses the command's value as the index, so the order must match `BossCommandType`.
constexpr std::array kCommandTriggers{"AttackWeek", "AttackStrong", "Defend"};

// Rows of the shared sound table.
constexpr int kSoundWeak = 29, kSoundDefend = 30, kSoundStrong = 32, kSoundHit = 33, kSoundCounter = 34;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

void BigBossFighter::OnStart() {
  SetHP(MaxHP);
  energyBar->maxValue = MaxHP;
  energyBar->SetValue(MaxHP);
  EffectsOff();
  // Kept because `ShiedOff` shrinks the shield to nothing and `ShiedOn` needs the full size again.
  shieldOriginalScale = shield->LocalScale();
  // The battle begins with a full cool-down, so the first command has to wait as well.
  coolTimeLeft = coolTime;
  if (!isPlayer) animator->speed = kEnemyAnimatorSpeed;
  if (skin) skin->OwnMaterial().EnableKeyword("_EMISSION");
  staminaBarOriginalPosition = Vec2(staminaBar->object.LocalPosition());
}

void BigBossFighter::UpdateMe() {
  coolTimeLeft -= Time::Delta();
  // With a `coolTime` of 5 and 2 seconds left this gives 60. The time runs on below 0, so at -1
  // the value is 120.
  staminaBar->SetValue(static_cast<int>((coolTime - coolTimeLeft) / coolTime * 100));
}

bool BigBossFighter::CommandInput(BossCommandType command) {
  if (coolTimeLeft > 0) {
    Punch(*staminaBar, true);
    return false;
  }
  coolTimeLeft = coolTime;
  // A trigger that an earlier command left unused would otherwise start its animation later.
  ResetAttackTriggers();
  animator->SetTrigger(kCommandTriggers[ToInt(command)]);
  switch (command) {
    case BossCommandType::Defend:
      SkinColorChange(blue);
      break;
    case BossCommandType::AttackStrong:
      SkinColorChange(kRed);
      break;
    case BossCommandType::AttackWeek:
      SkinColorChange(kGreen);
      break;
  }
  return true;
}

// The shield stays active until its fade has finished, so it still protects while it shrinks.
bool BigBossFighter::IsDefending() const { return shield->ActiveSelf(); }

void BigBossFighter::Punch(ValueBar& bar, bool restore) {
  Object& widget = bar.object;
  const Vec3 now = widget.LocalPosition();
  // The cool-down bar can be refused again in the middle of a shake, so it returns to the place
  // recorded at the start, not to where it happens to be.
  const Vec3 rest = restore ? Vec3(staminaBarOriginalPosition.x, staminaBarOriginalPosition.y, now.z) : now;
  // Both bars share this tween, so the shake that is finished here may be the other bar's.
  barPunch.Complete();
  barPunch =
      Tweens::PunchPosition(widget, {shakeStrength, 0, 0}, shakeDuration, shakeVibrato, 1).OnComplete([&widget, rest] {
        widget.SetLocalPosition(rest);
      });
}

void BigBossFighter::Hit(bool isCounter) {
  animator->SetTrigger("D_Hit");
  SkinColorChange(kWhite);
  Punch(*energyBar, false);
  // The manager turns a weak blow on a defender back on the attacker, so a defending target gets
  // here by a strong one. The shield breaks and the damage still counts.
  if (IsDefending()) {
    BreakShield();
    GetDamage(kDamage);
    if (hitEffect) hitEffect->Play();
    SoundManager::PlaySound(kSoundHit);
  } else {
    if (isCounter) {
      SoundManager::PlaySound(kSoundCounter);
    } else {
      if (hitEffect) hitEffect->Play();
      SoundManager::PlaySound(kSoundHit);
    }
    GetDamage(kDamage);
  }
  // Hidden at once; `EffectsOff` then finds it inactive and starts no fade.
  shield->SetActive(false);
  EffectsOff();
}

void BigBossFighter::GetDamage(int damage) {
  Vibrate(1, 1, 0.2f);
  HP -= damage;
  energyBar->SetValue(HP);
  Log("HP : {}  isPlayer : {}", HP, isPlayer);
  // At 10 a hit, the tenth one takes 100 HP to 0. The manager is told which side has lost.
  if (HP > 0) return;
  BigBossFighterManager::Instance()->Lose(isPlayer);
  animator->SetTrigger(isPlayer ? "Died" : "Dance");
}

void BigBossFighter::BreakShield() {
  if (!shieldBreakOriginal) return;
  Object& copy = shieldBreakOriginal.Instantiate({shield->Position(), Quat()});
  // The copy is given no parent, so the shield's world scale serves as its local scale.
  copy.SetLocalScale(shield->Scale());
  copy.SetActive(true);
  Fracture::Explode(copy);
}

void BigBossFighter::SetHP(int hp) {
  HP = hp;
  energyBar->SetValue(hp);
}

void BigBossFighter::SkinColorChange(Color color) {
  if (!skin) return;
  Material& material = skin->OwnMaterial();
  // The new fade starts from the colour reached so far, so a quick change of command does not
  // jump.
  colorTween.Kill();
  colorTween = Tweens::Value(*this, material.GetColor(), color, colorChangeDuration,
                             [skin = skin](Color value) { skin->OwnMaterial().SetColor(value); });
}

void BigBossFighter::ResetAttackTriggers() {
  for (const char* trigger : kCommandTriggers) animator->ResetTrigger(trigger);
}

void BigBossFighter::EffectsOff() {
  ShiedOff();
  for (const auto& trail : Trails) {
    if (trail) trail->SetActive(false);
  }
}

void BigBossFighter::Vibrate(float left, float right, float time) {
  if (!SettingsManager::Current().Vibration) return;
  InputUtility::ActiveDevice().Vibrate(left, right);
  tween.Kill();
  // Unscaled, because a timeline may set the time scale to zero while the gamepad still vibrates.
  // The older stop is killed first, or it would cut the new vibration short.
  tween = Tweens::Delay(*this, time, [] { InputUtility::ActiveDevice().StopVibration(); }).Unscaled();
}

// This one plans no stop of its own.
void BigBossFighter::Vibrate(float left, float right) {
  if (SettingsManager::Current().Vibration) InputUtility::ActiveDevice().Vibrate(left, right);
}

void BigBossFighter::AttackCheck(int isStrong) {
  Log("isP : {}  isS : {}", isPlayer, isStrong == 1);
  BigBossFighterManager::Instance()->AttackCheck(isPlayer, isStrong == 1);
}

void BigBossFighter::ShiedOn() {
  // A fade still running would go on to hide the shield that has just been raised.
  shieldTween.Kill();
  shield->SetLocalScale(shieldOriginalScale);
  shield->SetActive(true);
}

void BigBossFighter::ShiedOff() {
  if (!shield->ActiveSelf()) return;
  shieldTween.Kill();
  shieldTween = Tweens::Scale(*shield, kZero, shieldFadeDuration).SetEase(shieldFadeEase).OnComplete([shield = shield] {
    shield->SetActive(false);
  });
}

// `at` throws for an index other than 0 or 1.
void BigBossFighter::TrailOn(int index) { Trails.at(index)->SetActive(true); }
void BigBossFighter::TrailOff(int index) { Trails.at(index)->SetActive(false); }
void BigBossFighter::ShieldHit() {
  if (shieldHitEffect) shieldHitEffect->Play();
}
void BigBossFighter::SoundWeekAttack() { SoundManager::PlaySound(kSoundWeak); }
void BigBossFighter::SoundStrongAttack() { SoundManager::PlaySound(kSoundStrong); }
void BigBossFighter::SoundDefend() { SoundManager::PlaySound(kSoundDefend); }

void BigBossFighter::SoundDog(int index) {
  // The same event on the enemy's animation stays silent.
  if (isPlayer) BigBossFighterManager::Instance()->PlaySoundDog(index);
}

std::string BigBossFighter::CurrentClipName() {
  clipInfo = animator->CurrentState(0);
  std::string name(clipInfo.clipName);
  Log("AnimationClip名 : {}", name);
  return name;
}

void BigBossFighter::OnMessage(std::string_view method, std::string_view argument) {
  // An event without an argument counts as 0: a weak attack, or the first trail or voice.
  const auto number = [argument] { return argument.empty() ? 0 : std::stoi(std::string(argument)); };
  if (method == "AttackCheck") return AttackCheck(number());
  if (method == "ShiedOn") return ShiedOn();
  if (method == "ShiedOff") return ShiedOff();
  if (method == "TrailOn") return TrailOn(number());
  if (method == "TrailOff") return TrailOff(number());
  if (method == "ShieldHit") return ShieldHit();
  if (method == "GameSet") return GameSet();
  if (method == "SoundWeekAttack") return SoundWeekAttack();
  if (method == "SoundStrongAttack") return SoundStrongAttack();
  if (method == "SoundDefend") return SoundDefend();
  if (method == "SoundDog") return SoundDog(number());
}

}  // namespace vandrel
