/*
 * Takes hits for the player and decides whether they count. The overload with an interval filters
 * by time and then hands over to the other, which tests invincibility and skin, lowers the health
 * and starts a new spell of invincibility. GetDamageReaction is a separate call that picks the
 * flinch from the side of the hit.
 */
#include "player/v_hitbox.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/ui/sound_manager.h"
#include "player/body/v_blow_off.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"

namespace vandrel {

bool VHitbox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  if (damageInterval > 0) {
    if (Time::Now() - lastDamagedTime <= damageInterval) return false;
    // Set before the invincibility test, so even a hit refused there starts the interval. With an
    // interval of 0.5, a hit at 10 s blocks others up to and including 10.5 s.
    lastDamagedTime = Time::Now();
  }
  return GetDamage(damage, activateRagdoll);
}

bool VHitbox::GetDamage(float damage, bool activateRagdoll) {
  const SkinType skin = VandrelManager::CurrentSkin();
  if (IsInvincible || (skin == SkinType::Bear && VandrelManager::StateEquals(VSTATE::Human))) return false;

  VStatus& status = *VandrelManager::Instance()->VStatusScript;
  if (skin == SkinType::You) {  // People are fragile.
    status.KillDeer();
    return true;
  }
  status.ChangeHP(-damage);
  BeInvincible();
  if (activateRagdoll) BlowOff();
  PlayVoice();
  return true;
}

void VHitbox::GetDamageReaction(const Collider& collider, Vec3 from) {
  if (!VandrelManager::StateEquals(VSTATE::Normal)) return;
  Animator& animator = *VandrelManager::Instance()->Animator_Normal;
  animator.SetInteger("IDInt", AngleToIndex(HitAngle(collider, from)));
  animator.SetTrigger("Damaged");
}

void VHitbox::SetHitBoxPoint(Object& point) {
  object.SetParent(point, Keep::Local);
  object.SetLocal(kZero, {}, kOne);
}

void VHitbox::BlowOff() { blowOff->BlowOff(object.Position() + kDown); }

void VHitbox::PlayVoice() const {
  if (!voices.empty()) SoundManager::PlaySound_OneShot(Random().Pick(voices));
}

float VHitbox::HitAngle(const Collider& collider, Vec3 from) {
  return SignedAngle(collider.object.Forward(), collider.ClosestPointOnBounds(from) - collider.object.Position(), kUp);
}

int VHitbox::AngleToIndex(float angle) {
  constexpr float kSector = 60;
  // The cast cuts toward zero: 30 gives 90 / 60 and so 1, -90 gives -2.5 and so -2, 170 gives 3,
  // and 180 gives 4.
  return static_cast<int>((angle + Sign(angle) * kSector) / kSector);
}

Routine VHitbox::Invincibility() {
  IsInvincible = true;
  co_await RealSeconds(invincibleTime);
  IsInvincible = false;
}

// Covers invincibleTime from the start of the roll, whatever the roll's own length.
void VRollingStateBehavior::OnStateEnter(Animator&) const { VandrelManager::Instance()->VHitboxScript->BeInvincible(); }

}  // namespace vandrel
