#pragma once

#include "engine/animation/state_hook.h"
#include "engine/audio/audio_clip.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class VBlowOff;

/// Where every hit on the player arrives.
class VHitbox : public UpdateFromEx {
 public:
  VHitbox() : UpdateFromEx(UpdateOrder::Static) {}

  Ref<Object> HitboxPoint_Normal;
  Ref<Object> HitboxPoint_Human;
  /// In real time, so it also runs out during a pause.
  float invincibleTime = 0.5f;
  bool IsInvincible = false;
  Ref<VBlowOff> blowOff;
  std::vector<AudioClipPtr> voices;

  /// Both answer whether the hit was accepted.
  bool GetDamage(float damage, bool activateRagdoll);
  /// Refuses a hit that comes within `damageInterval` of the last one that came this way.
  bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
  /// Makes the standing deer flinch away from an attacker at `from`.
  void GetDamageReaction(const Collider& collider, Vec3 from);

  void SetHitBoxPoint(Object& point);
  void SetHitBoxPoint_Normal() { SetHitBoxPoint(*HitboxPoint_Normal); }
  void SetHitBoxPoint_Human() { SetHitBoxPoint(*HitboxPoint_Human); }
  void BeInvincible() { Run(Invincibility()); }
  /// Throws the player straight up.
  void BlowOff();
  void PlayVoice() const;

  /// Degrees from straight ahead to where the hit landed; positive on the right.
  static float HitAngle(const Collider& collider, Vec3 from);
  /// 1 in front to 4 behind, with the angle's sign.
  static int AngleToIndex(float angle);

 private:
  void OnStart() override { SetHitBoxPoint_Normal(); }
  Routine Invincibility();

  float lastDamagedTime = 0;
};

/// A roll cannot be hit.
class VRollingStateBehavior : public StateHook {
  void OnStateEnter(Animator& animator) const override;
};

}  // namespace vandrel
