#pragma once

#include <array>

#include "combat/command_battle/boss_command_type.h"
#include "engine/animation/state_hook.h"
#include "engine/core/color.h"
#include "engine/core/template.h"
#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class Animator;
class ParticleSystem;
class SkinnedMeshRenderer;
class ValueBar;

/// One of the two fighters of the command battle. A command starts an animation whose events strike, raise the shield
/// and light the trails; every accepted command is followed by a cool-down. Every hit costs 10 HP.
class BigBossFighter : public UpdateFromEx {
 public:
  static constexpr int kDamage = 10;

  bool isPlayer = false;
  int MaxHP = 100;
  Ref<ParticleSystem> shieldHitEffect;
  Ref<ParticleSystem> hitEffect;
  /// Switched by the animation's events.
  std::array<Ref<Object>, 2> Trails;
  /// Shown while defending.
  Ref<Object> shield;
  /// Made where the shield was, and broken to pieces, when a strong attack lands on it.
  Template shieldBreakOriginal;
  float shieldFadeDuration = 0.25f;
  Ease shieldFadeEase = Ease::InBack;
  Vec3 shieldOriginalScale{1, 1, 1};
  /// With the triggers "AttackWeek", "AttackStrong", "Defend", "D_Hit", "Died" and "Dance".
  Ref<Animator> animator;
  /// What `CurrentClipName` read last.
  AnimatorStateInfo clipInfo;
  Ref<ValueBar> energyBar;
  /// The cool-down, out of 100.
  Ref<ValueBar> staminaBar;
  float shakeDuration = 0.4f;
  float shakeStrength = 18;
  int shakeVibrato = 12;
  Vec2 staminaBarOriginalPosition;
  float coolTime = 5;
  /// Runs on below 0.
  float coolTimeLeft = 0;
  /// Shows the command in its colour.
  Ref<SkinnedMeshRenderer> skin;
  float colorChangeDuration = 0.15f;
  Color blue{0.35f, 0.55f, 1, 1};
  int HP = 100;
  /// The pending stop of the gamepad's vibration.
  Tween tween;

  /// Refused, with a shake of the cool-down bar, while the cool-down runs.
  bool CommandInput(BossCommandType command);
  bool IsDefending() const;
  void Hit(bool isCounter);
  void GetDamage(int damage);
  void BreakShield();
  void SetHP(int hp);
  void SkinColorChange(Color color);
  void ResetAttackTriggers();
  /// The shield put away and the trails off.
  void EffectsOff();
  void Vibrate(float left, float right, float time);
  void Vibrate(float left, float right);

  // Animation events.
  /// At an attack's hit frame; 1 for a strong one.
  void AttackCheck(int isStrong);
  void ShiedOn();
  void ShiedOff();
  void TrailOn(int index);
  void TrailOff(int index);
  void ShieldHit();
  void GameSet() { EffectsOff(); }
  void SoundWeekAttack();
  void SoundStrongAttack();
  void SoundDefend();
  void SoundDog(int index);
  std::string CurrentClipName();

  void OnStart() override;
  void UpdateMe() override;
  void OnMessage(std::string_view method, std::string_view argument) override;

 private:
  void Punch(ValueBar& bar, bool restore);

  Tween colorTween;
  Tween shieldTween;
  Tween barPunch;
};

}  // namespace vandrel
